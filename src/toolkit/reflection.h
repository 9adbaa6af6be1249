// Copies and by-name access. They see what a class's KK_CLASS or KK_RECORD lists, and no more.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/describe.h"

namespace kk {

// A value of any type that a field can have.
struct AnyValue {
  template <class T>
  AnyValue(const T& value) : type(kValueType<T>), data(std::make_shared<T>(value)) {}
  AnyValue(const char* text) : AnyValue(std::string(text)) {}

  const ValueType& type;
  std::shared_ptr<const void> data;
};

// An instance, together with the description of its class.
struct Described {
  // As its run-time class.
  template <class T>
  static Described Of(const T& instance) {
    const void* self = &instance;
    if constexpr (std::is_polymorphic_v<T>) self = dynamic_cast<const void*>(&instance);
    return {ClassOf(typeid(instance)), const_cast<void*>(self)};
  }

  void CopyOwnMembersFrom(const Described& other) const;  // not the inherited ones
  void CopyPropertiesFrom(const Described& other) const;  // the inherited ones too
  std::string FieldsAsText(bool valuesOnly) const;
  void SetField(std::string_view name, const AnyValue& value, bool convert) const;

  const ClassInfo& info;
  void* self;
};

namespace QxExtensionMethods {

// Copies the members that the class itself declares, and returns `comp`. When the two are not of
// exactly the same class, it copies nothing and the result is missing.
template <class T>
Ref<T> GetCopyOf(Ref<Component> comp, Ref<T> other) {
  const Component &to = *comp, &from = *other;
  if (typeid(to) != typeid(from)) return {};
  Described::Of(to).CopyOwnMembersFrom(Described::Of(from));
  return comp.As<T>();
}

template <class T>
Ref<T> AddComponent(Ref<Object> go, Ref<T> toAdd) {
  return GetCopyOf(go->Add<T>(), toAdd);
}

// A new instance of the same class with the same properties. Plain fields keep their defaults.
template <class T>
std::shared_ptr<T> CloneObject(const std::shared_ptr<T>& source) {
  if (!source) return nullptr;
  const Described original = Described::Of(*source);
  const ClassInfo &info = original.info, &declared = ClassOf(typeid(T));
  if (!info.make) Fail("{} is no record that can be made", info.name);

  const Described copy{info, info.make()};
  const std::shared_ptr<T> clone(static_cast<T*>(info.Upcast(copy.self, &declared)));
  copy.CopyPropertiesFrom(original);
  return clone;
}

template <class T>
std::vector<std::shared_ptr<T>> DeepClone(std::vector<std::shared_ptr<T>> array) {
  for (std::shared_ptr<T>& element : array) element = CloneObject(element);
  return array;
}

}  // namespace QxExtensionMethods

namespace QxUtils {

// "speed: 1.50, name: a", or with `valuesOnly` "1.50, a".
template <class T>
std::string VarsToString(const T& script, bool valuesOnly = false) {
  return Described::Of(script).FieldsAsText(valuesOnly);
}

// Does nothing when there is no such field, and throws when `value` is not of its type.
template <class T>
void SetVar(T& obj, std::string_view varName, const AnyValue& value) {
  Described::Of(obj).SetField(varName, value, false);
}

// The same for the fields of T alone, converting between numbers, bools and text.
template <class T>
void SetInstanceVarByName(T& instance, std::string_view varName, const AnyValue& varValue) {
  Described{ClassOf(typeid(T)), &instance}.SetField(varName, varValue, true);
}

}  // namespace QxUtils
}  // namespace kk
