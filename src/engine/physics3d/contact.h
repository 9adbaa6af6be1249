#pragma once

#include "engine/physics3d/collider.h"

namespace kk {

// A contact of two solids, as one of them sees it.
struct Collision3D {
  Ref<Collider3D> collider;  // the other one
  Ref<Object> object;        // that of the other's body, or else of `collider`
  Vec3 relativeVelocity;     // the other's minus its own, before the impact
  Vec3 point;
};

// Implement it in a component on a collider's object, or on its body's. The rules are those of
// ContactListener2D.
class ContactListener3D {
 public:
  virtual void OnTriggerEnter(Ref<Collider3D> /*other*/) {}
  virtual void OnTriggerStay(Ref<Collider3D> /*other*/) {}
  virtual void OnTriggerExit(Ref<Collider3D> /*other*/) {}
  virtual void OnCollisionEnter(const Collision3D&) {}
  virtual void OnCollisionStay(const Collision3D&) {}
  virtual void OnCollisionExit(const Collision3D&) {}

 protected:
  ~ContactListener3D() = default;
};

}  // namespace kk
