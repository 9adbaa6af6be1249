// One description for each class. Scene files, Instantiate, event bindings and by-name access all
// read it. Write it in the class's .cpp, inside its namespace:
//
//   KK_CLASS(Level49New, LevelBase, foodObjects, lunchBox, closeSfx, CheckWinLevel);
//   KK_RECORD(BottleData, bottleRenderer, bottleRb);
//   KK_ENUM(ButtonStatus, On, Off);
//
// KK_CLASS names the class, its nearest described base, and its own public designer fields and
// handlers (methods with one argument or none). More can be chained on:
//
//   KK_CLASS(Door, Component).Property("open", &Door::IsOpen, &Door::SetOpen)
//                            .Handler("Slam", [](Door& door) { door.Shut(true); });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/value.h"

namespace kk {

struct ClassInfo;

// A field, a property or a handler. `self` points at an instance of `owner`'s class.
struct Member {
  bool IsHandler() const { return !address && !get; }

  std::string name;
  const ClassInfo* owner;
  const ValueType* type;  // of its value or argument; null for a handler without one
  std::function<void*(void* self)> address;                 // fields
  std::function<void(void* self, void* value)> get;         // properties
  std::function<void(void* self, const void* value)> call;  // properties and handlers
};

struct ClassInfo {
  const ClassInfo* Base() const;
  std::string_view ShortName() const;
  // Its own or an inherited one; null when there is none.
  const Member* FindMember(std::string_view member) const;
  std::vector<std::string> MemberNames() const;

  // In these, `self` points at an instance of exactly this class.
  void* Upcast(void* self, const ClassInfo* ancestor) const;
  void Read(void* self, const Node& fields, Reader& reader) const;
  void Write(void* self, const Member& member, const void* value) const;
  std::shared_ptr<void> ValueOf(void* self, const Member& member) const;
  void Copy(void* self, void* from, const Remap& remap) const;

  std::string name;  // with its namespaces: "Plinkora.Level006"
  const std::type_info* type;
  const std::type_info* baseType;  // null for a root
  void* (*toBase)(void*);
  std::unique_ptr<Component> (*create)();  // null unless it is a concrete component
  void* (*make)();                         // a `new` instance; null unless it is a concrete record
  std::vector<Member> members;             // its own, in order
};

struct EnumInfo {
  std::vector<std::string> names;
  std::vector<long long> values;
};

const ClassInfo* FindClass(const std::type_info& type);
const ClassInfo* FindClass(std::string_view fullName);
const ClassInfo& ClassOf(const std::type_info& type);  // Throws when it is not described.
std::vector<std::string> ComponentNames();
const EnumInfo& EnumOf(const std::type_info& type);

// The name of a described enumerator; its number when it has none.
template <class E>
  requires std::is_enum_v<E>
std::string EnumName(E value) {
  return EnumName(typeid(E), static_cast<long long>(value));
}

namespace detail {

ClassInfo& RegisterClass(ClassInfo info);
void AddMember(ClassInfo& info, Member member);
bool RegisterEnum(const std::type_info& type, EnumInfo info);

template <class T, class Base>
class Describer {
 public:
  Describer() : info_(&RegisterClass({.type = &typeid(T)})) {
    if constexpr (!std::is_void_v<Base>) {
      info_->baseType = &typeid(Base);
      info_->toBase = [](void* self) -> void* { return static_cast<Base*>(Cast(self)); };
    }
    if constexpr (std::derived_from<T, Component> && std::is_default_constructible_v<T>) {
      info_->create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    } else if constexpr (std::is_default_constructible_v<T>) {
      info_->make = []() -> void* { return new T(); };
    }
  }

  template <class Value, class Class>
    requires std::is_object_v<Value>
  Describer Add(const char* name, Value Class::*field) {
    return With({name, info_, &kValueType<Value>,
                 [field](void* self) -> void* { return &(Cast(self)->*field); }});
  }
  template <class Result, class Class>
  Describer Add(const char* name, Result (Class::*method)()) {
    return Handler(name, method);
  }
  template <class Result, class Class>
  Describer Add(const char* name, Result (Class::*method)() const) {
    return Handler(name, method);
  }
  template <class Result, class Class, class Argument>
  Describer Add(const char* name, Result (Class::*method)(Argument)) {
    return Handler<std::remove_cvref_t<Argument>>(name, method);
  }
  template <class Result, class Class, class Argument>
  Describer Add(const char* name, Result (Class::*method)(Argument) const) {
    return Handler<std::remove_cvref_t<Argument>>(name, method);
  }

  // `function` is called with the instance, and with an Argument when one is given.
  template <class Argument = void, class Function>
  Describer Handler(const char* name, Function function) {
    Member member{name, info_};
    if constexpr (std::is_void_v<Argument>) {
      member.call = [function](void* self, const void*) { std::invoke(function, *Cast(self)); };
    } else {
      member.type = &kValueType<Argument>;
      member.call = Setter<Argument>(function);
    }
    return With(std::move(member));
  }

  // A field behind two functions. In a scene, the setter runs before OnCreate.
  template <class Get, class Set>
  Describer Property(const char* name, Get get, Set set) {
    using Value = std::remove_cvref_t<std::invoke_result_t<Get, T&>>;
    const auto getter = [get](void* self, void* value) {
      *static_cast<Value*>(value) = std::invoke(get, *Cast(self));
    };
    return With({name, info_, &kValueType<Value>, {}, getter, Setter<Value>(set)});
  }

 private:
  static T* Cast(void* self) { return static_cast<T*>(self); }

  template <class Value, class Function>
  static auto Setter(Function function) {
    return [function](void* self, const void* value) {
      std::invoke(function, *Cast(self), *static_cast<const Value*>(value));
    };
  }

  Describer With(Member member) {
    AddMember(*info_, std::move(member));
    return *this;
  }

  ClassInfo* info_;
};

}  // namespace detail
}  // namespace kk

#define KK_CLASS(Class, Base, ...)                                     \
  [[maybe_unused]] static const auto KK_JOIN(described, __COUNTER__) = \
      ::kk::detail::Describer<Class, Base>() KK_EACH(KK_MEMBER, Class, __VA_ARGS__)

// A plain struct. A scene file gives its fields by name, or in order as a list.
#define KK_RECORD(Record, ...) KK_CLASS(Record, void, __VA_ARGS__)

#define KK_ENUM(Enum, ...)                                                                         \
  [[maybe_unused]] static const bool KK_JOIN(described, __COUNTER__) = ::kk::detail::RegisterEnum( \
      typeid(Enum),                                                                                \
      {{KK_EACH(KK_ENUM_NAME, Enum, __VA_ARGS__)}, {KK_EACH(KK_ENUM_VALUE, Enum, __VA_ARGS__)}})

#define KK_MEMBER(Class, member) .Add(#member, &Class::member)
#define KK_ENUM_NAME(Enum, name) std::string(#name),
#define KK_ENUM_VALUE(Enum, name) static_cast<long long>(Enum::name),

// KK_EACH(M, x, a, b) is M(x, a) M(x, b). Each rescan expands one more; there are 85 of them.
#define KK_EACH(macro, x, ...) __VA_OPT__(KK_RESCAN64(KK_EACH_STEP(macro, x, __VA_ARGS__)))
#define KK_EACH_STEP(macro, x, first, ...) \
  macro(x, first) __VA_OPT__(KK_EACH_AGAIN KK_PARENS(macro, x, __VA_ARGS__))
#define KK_EACH_AGAIN() KK_EACH_STEP
#define KK_PARENS ()
#define KK_RESCAN64(...) KK_RESCAN16(KK_RESCAN16(KK_RESCAN16(KK_RESCAN16(__VA_ARGS__))))
#define KK_RESCAN16(...) KK_RESCAN4(KK_RESCAN4(KK_RESCAN4(KK_RESCAN4(__VA_ARGS__))))
#define KK_RESCAN4(...) KK_RESCAN(KK_RESCAN(KK_RESCAN(KK_RESCAN(__VA_ARGS__))))
#define KK_RESCAN(...) __VA_ARGS__
#define KK_JOIN(a, b) KK_JOIN_NOW(a, b)
#define KK_JOIN_NOW(a, b) a##b
