// An object's 2D contacts as events, for listeners on other objects.
#pragma once

#include "engine/physics2d/contact.h"

namespace kk {

// For contacts between solid colliders. The overrides are private: contacts come in through
// ContactListener2D and leave through the public events, with the collision passed on unchanged.
class ForwardCollision2DEvent : public Component, public ContactListener2D {
 public:
  Event<const Collision2D&> onCollisionEnter, onCollisionStay, onCollisionExit;

 private:
  void OnCollisionEnter(const Collision2D& collision) override { onCollisionEnter(collision); }
  void OnCollisionStay(const Collision2D& collision) override { onCollisionStay(collision); }
  void OnCollisionExit(const Collision2D& collision) override { onCollisionExit(collision); }
};

// For trigger contacts. An event carries just the other collider, so a listener subscribed to
// several forwarders cannot tell from the argument which of them was touched.
class ForwardTriggerEvent : public Component, public ContactListener2D {
 public:
  Event<Ref<Collider2D>> onTriggerEnter, onTriggerStay, onTriggerExit;

 private:
  void OnTriggerEnter(Ref<Collider2D> other) override { onTriggerEnter(other); }
  void OnTriggerStay(Ref<Collider2D> other) override { onTriggerStay(other); }
  void OnTriggerExit(Ref<Collider2D> other) override { onTriggerExit(other); }
};

}  // namespace kk
