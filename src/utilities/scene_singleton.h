#pragma once

#include "engine/scene/object.h"

namespace kk {

// The base of a component T of which a scene holds one. A second destroys its own object.
template <class T>
class SceneSingleton : public Component {
 public:
  static Ref<T> Instance() { return _instance; }  // missing when the scene has none
  static bool IsExistInstance() { return static_cast<bool>(_instance); }

 protected:
  void OnCreate() override {
    if (_instance) return Destroy(object());
    _instance = static_cast<T*>(this);
  }

 private:
  static inline Ref<T> _instance;
};

}  // namespace kk
