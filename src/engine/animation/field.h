#pragma once

#include <string_view>

#include "engine/scene/describe.h"

namespace kk {

// A described field of whichever component of an object has one of that name and type. Through it
// one clip drives sprites, interface images and texts alike.
template <class T>
class FieldOf {
 public:
  FieldOf(const Object& object, std::string_view name) {
    for (const Ref<Component> component : object.GetAll<Component>()) {
      const Component& instance = *component;
      const ClassInfo* info = FindClass(typeid(instance));
      const Member* member = info ? info->FindMember(name) : nullptr;
      if (!member || member->IsHandler() || member->type->type != typeid(T)) continue;
      component_ = component, class_ = info, member_ = member;
      return;
    }
  }

  explicit operator bool() const { return static_cast<bool>(component_); }

  T Get() const { return *static_cast<const T*>(class_->ValueOf(Self(), *member_).get()); }
  void Set(const T& value) const { class_->Write(Self(), *member_, &value); }

 private:
  void* Self() const { return dynamic_cast<void*>(&*component_); }

  Ref<Component> component_;
  const ClassInfo* class_ = nullptr;
  const Member* member_ = nullptr;
};

}  // namespace kk
