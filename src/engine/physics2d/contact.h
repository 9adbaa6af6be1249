#pragma once

#include <vector>

#include "engine/physics2d/collider.h"

namespace kk {

// A contact of two solids, as one of them sees it.
struct Collision2D {
  Ref<Collider2D> collider;  // the other one
  Ref<Rigidbody2D> body;     // the other's; missing when it has none
  Ref<Object> object;        // that of `body`, or else of `collider`
  Ref<Collider2D> ownCollider;
  Vec2 relativeVelocity;     // the other's minus its own, before the impact
  Vec2 normal;               // away from the other
  std::vector<Vec2> points;  // in world space; at least one
};

// Implement it in a component on a collider's object, or on its body's. Calls come after each
// physics step, to disabled components too: Enter once, Stay in every later step, Exit when the two
// part or one is switched off. There is no Exit for a collider that has been destroyed.
//
// Solids collide when at least one is on a dynamic body. Triggers report when at least one side has
// a body of any type.
class ContactListener2D {
 public:
  virtual void OnTriggerEnter(Ref<Collider2D> /*other*/) {}
  virtual void OnTriggerStay(Ref<Collider2D> /*other*/) {}
  virtual void OnTriggerExit(Ref<Collider2D> /*other*/) {}
  virtual void OnCollisionEnter(const Collision2D&) {}
  virtual void OnCollisionStay(const Collision2D&) {}
  virtual void OnCollisionExit(const Collision2D&) {}

 protected:
  ~ContactListener2D() = default;
};

}  // namespace kk
