// Reactions to 2D contacts, and a search among colliders.
#pragma once

#include <string>
#include <vector>

#include "engine/physics2d/contact.h"

namespace kk {

// Fires when a collision begins or ends with an object that matches any filter that is set: a tag,
// a name, or the object itself. With none set it never fires.
class CollisionEventHandler2D : public Component, public ContactListener2D {
 public:
  float startDelay = 0;  // seconds in which collisions are ignored
  std::string colEnterTag, colEnterName;
  Ref<Object> colEnterObj;
  Event<> onCollisionEnter;
  std::string colExitTag, colExitName;
  Ref<Object> colExitObj;
  Event<> onCollisionExit;

 protected:
  void OnStart() override;
  void OnCollisionEnter(const Collision2D& collision) override;
  void OnCollisionExit(const Collision2D& collision) override;

 private:
  Routine _OnStart();

  bool isEnabled = true;
};

// Destroys, or lets fall, the objects of one name that its trigger meets.
class DestroyOnTriggerDownward : public Component, public ContactListener2D {
 public:
  float hitRate = 1;          // the chance that a contact counts
  bool checkDownward = true;  // only if it has moved down its own axis since its last frame step
  std::string targetObjectName;
  bool setDynamicOnTrigger = false;
  Event<Ref<Collider2D>> onTrigger;

 protected:
  void OnStart() override { OnUpdate(); }
  void OnUpdate() override { previousPosition = object()->Position(); }
  void OnTriggerEnter(Ref<Collider2D> other) override;

 private:
  Vec3 previousPosition;
};

namespace QxUtils {

// The colliders within `radius` whose objects lie at most `angle` degrees to either side of the
// upward axis of `reference`.
std::vector<Ref<Collider2D>> GetCollidersInAngle(
    Ref<const Object> reference, float radius, float angle, LayerMask layerMask,
    const std::vector<Ref<Collider2D>>& ignoredTargets = {});

}  // namespace QxUtils
}  // namespace kk
