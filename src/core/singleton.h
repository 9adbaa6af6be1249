#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/object.h"

namespace kk {

// "Level006" for kk::Plinkora::Level006.
std::string ShortTypeName(const std::type_info& type);

namespace detail {
// A copy of the prefab that is named after the type; missing when there is no such prefab.
Ref<Object> CopySingletonPrefab(const std::type_info& type);
Ref<Object> CreateSingletonObject(const std::type_info& type);
}  // namespace detail

// The base of a service of which there is one, and which is there whenever it is asked for.
template <class T>
class Singleton : public Component {
 public:
  // The one in the scenes; or else one made from its prefab; or else a bare one.
  static Ref<T> Instance() {
    if (!instance_) instance_ = FindFirst<T>();
    if (!instance_) {
      if (const auto copy = detail::CopySingletonPrefab(typeid(T))) {
        instance_ = copy->template Get<T>();
      }
    }
    if (!instance_) instance_ = detail::CreateSingletonObject(typeid(T))->template Add<T>();
    return instance_;
  }

  static bool instanceExists() { return static_cast<bool>(instance_); }

 private:
  static inline Ref<T> instance_;
};

}  // namespace kk
