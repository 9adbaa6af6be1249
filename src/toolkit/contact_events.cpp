/*
 * Turns 2D contacts into events, and picks colliders out of a cone. The collision handler passes
 * each contact through Matches and its own isEnabled flag, which a routine holds false during the
 * start delay. The trigger handler compares the current position with the one stored at its last
 * update to tell which way it is moving.
 */
#include "toolkit/contact_events.h"

#include "engine/base/random.h"
#include "engine/physics2d/queries.h"
#include "engine/scene/describe.h"
#include "toolkit/collections.h"

namespace kk {
namespace {

// One matching filter is enough, even when several are set. Empty filters are skipped, or an empty
// tag would match each untagged object.
bool Matches(Ref<Object> other, const std::string& tag, const std::string& name,
             Ref<Object> wanted) {
  return (!tag.empty() && other->tag == tag) || (!name.empty() && other->name == name) ||
         (wanted && other == wanted);
}

}  // namespace

KK_CLASS(CollisionEventHandler2D, Component, startDelay, colEnterTag, colEnterName, colEnterObj,
         onCollisionEnter, colExitTag, colExitName, colExitObj, onCollisionExit);

void CollisionEventHandler2D::OnStart() {
  if (startDelay > 0) Start(_OnStart());
}

// Contacts during the wait are dropped, not kept for later, so an exit can fire afterwards for an
// enter that went unreported.
Routine CollisionEventHandler2D::_OnStart() {
  isEnabled = false;
  co_await Seconds(startDelay);
  isEnabled = true;
}

void CollisionEventHandler2D::OnCollisionEnter(const Collision2D& collision) {
  if (isEnabled && Matches(collision.object, colEnterTag, colEnterName, colEnterObj)) {
    onCollisionEnter();
  }
}

void CollisionEventHandler2D::OnCollisionExit(const Collision2D& collision) {
  if (isEnabled && Matches(collision.object, colExitTag, colExitName, colExitObj)) {
    onCollisionExit();
  }
}

KK_CLASS(DestroyOnTriggerDownward, Component, hitRate, checkDownward, targetObjectName,
         setDynamicOnTrigger, onTrigger);

void DestroyOnTriggerDownward::OnTriggerEnter(Ref<Collider2D> other) {
  // Standing still gives 0 and is turned away along with upward movement.
  if (checkDownward && Dot(object()->Position() - previousPosition, object()->Up()) >= 0) return;
  if (hitRate < 1 && Random().Value() > hitRate) return;
  const Ref<Object> victim = other->object();
  if (victim->name != targetObjectName) return;

  // Comes before the victim is changed or destroyed, so listeners still find it as it was.
  onTrigger(other);
  if (setDynamicOnTrigger) {
    victim->Get<Rigidbody2D>()->SetKinematic(false);
  } else {
    Destroy(victim);
  }
}

// The circle query tests collider shapes, but the angle is taken to the object's position, so a
// wide collider that reaches into the cone can still be left out. An angle of 30 spans a cone of
// 60 degrees.
std::vector<Ref<Collider2D>> QxUtils::GetCollidersInAngle(
    Ref<const Object> reference, float radius, float angle, LayerMask layerMask,
    const std::vector<Ref<Collider2D>>& ignoredTargets) {
  const Vec2 apex = reference->Position2D(), up(reference->Up());
  std::vector<Ref<Collider2D>> found = physics2d::OverlapCircleAll(apex, radius, layerMask);
  std::erase_if(found, [&](Ref<Collider2D> collider) {
    return QxExtensionMethods::Contains(ignoredTargets, collider) ||
           AngleBetween(up, collider->object()->Position2D() - apex) > angle;
  });
  return found;
}

}  // namespace kk
