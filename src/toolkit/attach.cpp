/*
 * Makes objects follow, switch or shift with one another, each component acting from its own
 * life-cycle methods. QxAttachTransform works out a goal from its target and moves the attacher
 * towards it through Approach. PositionOf and Place take the same `local` flag, so that a position
 * is read and written in one space.
 */
#include "toolkit/attach.h"

#include "engine/scene/describe.h"
#include "engine/scene/screen.h"

namespace kk {
namespace {

constexpr float inScreenOffsetX = 0.8f, inScreenOffsetY = 0.8f;

Vec3 PositionOf(Ref<Object> object, bool local) {
  return local ? object->LocalPosition() : object->Position();
}

void Place(Ref<Object> object, Vec3 position, bool local) {
  local ? object->SetLocalPosition(position) : object->SetPosition(position);
}

// A speed of 5 in a frame of 0.02 s closes a tenth of the gap, so 10 units become 9. Zero is
// handled apart, as it would otherwise mean no movement.
Vec3 Approach(Vec3 from, Vec3 to, float speed) {
  return speed == 0 ? to : Lerp(from, to, Time::Delta() * speed);
}

Quat Approach(Quat from, Quat to, float speed) {
  if (speed == 0) return to;
  // Both signs stand for the same rotation; the one with a positive dot product is reached by the
  // shorter turn.
  const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
  // Blending shortens a quaternion, so it is brought back to unit length.
  return glm::normalize(Lerp(from, nearer, Time::Delta() * speed));
}

Vec3 ClampToScreen(Vec3 point) {
  const int screenHalfWidth = static_cast<int>(Screen::Width()) / 2;
  const int screenHalfHeight = static_cast<int>(Screen::Height()) / 2;
  // A width of 1080 gives a reach of 539.2 to either side of the world's origin. The target's z is
  // dropped below.
  const Vec2 reach(screenHalfWidth - inScreenOffsetX, screenHalfHeight - inScreenOffsetY);
  return {Clamp(point.x, -reach.x, reach.x), Clamp(point.y, -reach.y, reach.y), 0};
}

}  // namespace

KK_CLASS(QxAttachTransform, Component, disableOnTargetGone, stayInScreen, target, attacher,
         lerpSpeedPos, lerpSpeedRot, lerpSpeedScale, offsetPos, useLocal, position, rotation, scale,
         posXonly, posYonly, SyncPos, SyncRot, SyncScale, _SyncPos);

void QxAttachTransform::OnLateUpdate() {
  if (disableOnTargetGone && !(target && target->IsActive())) {
    if (attacher) attacher->SetActive(false);
    return;
  }
  if (!target) return;

  // Stores the fallback, because the deactivation above reads the field itself and skips an unset
  // one.
  attacher = Attacher();
  if (position) SyncPos(lerpSpeedPos);
  if (rotation) SyncRot(lerpSpeedRot);
  if (scale) SyncScale(lerpSpeedScale);
}

Vec3 QxAttachTransform::GoalPosition() const {
  const Vec3 followed = PositionOf(target, useLocal);
  // The offset is added after clamping, so it can carry the goal past the bounds.
  return (stayInScreen && !useLocal ? ClampToScreen(followed) : followed) + offsetPos;
}

void QxAttachTransform::SyncPos(float speed) {
  const Vec3 now = PositionOf(Attacher(), useLocal);
  Vec3 goal = GoalPosition();
  if (Approximately(now, goal)) return;

  // With both flags set, y moves alone until it equals the goal exactly, and then x moves. From
  // (0, 0) to (3, 4) at speed 0, one call reaches (0, 4) and the next (3, 4).
  if (posYonly && (goal.y != now.y || !posXonly)) {
    goal = {now.x, goal.y, now.z};
  } else if (posXonly) {
    goal = {goal.x, now.y, now.z};
  }
  if (goal != now) Place(Attacher(), Approach(now, goal, speed), useLocal);
}

void QxAttachTransform::SyncRot(float speed) {
  const Ref<Object> moved = Attacher();
  if (Approximately(moved->Rotation(), target->Rotation())) return;

  if (useLocal) {
    moved->SetLocalRotation(Approach(moved->LocalRotation(), target->LocalRotation(), speed));
  } else {
    moved->SetRotation(Approach(moved->Rotation(), target->Rotation(), speed));
  }
}

// Scale is local on both sides, whatever `useLocal` says.
void QxAttachTransform::SyncScale(float speed) {
  const Vec3 now = Attacher()->LocalScale(), goal = target->LocalScale();
  if (!Approximately(now, goal)) Attacher()->SetLocalScale(Approach(now, goal, speed));
}

KK_CLASS(QxAttachExistance, Component, target, targetMono, enable, disable, destroy, inverted);

void QxAttachExistance::OnEnable() {
  if (enable) Switch(!inverted);
}

void QxAttachExistance::OnDisable() {
  if (disable) Switch(inverted);
}

void QxAttachExistance::OnDestroy() {
  // This destroys `target` even when `targetMono` is the one being switched.
  if (destroy) Destroy(target);
}

void QxAttachExistance::Switch(bool on) {
  if (targetMono) {
    targetMono->SetEnabled(on);
  } else if (target) {
    target->SetActive(on);
  }
}

KK_CLASS(KeepPosition, Component, local, ResetPosition);

// Both positions are taken, so `local` can change while this is enabled. Enabling it again takes
// new ones.
void KeepPosition::OnEnable() {
  initialPosition = object()->Position();
  initialLocalPosition = object()->LocalPosition();
}

void KeepPosition::ResetPosition() {
  Place(object(), local ? initialLocalPosition : initialPosition, local);
}

KK_CLASS(KeepRotation, Component, rotation);

KK_RECORD(RelativePositionShift::RelativeTransform, transform, posMult);
KK_CLASS(RelativePositionShift, Component, relativeTransforms, isLocal);

void RelativePositionShift::OnUpdate() {
  for (const auto& [transform, posMult] : relativeTransforms) {
    // Computed afresh from this object, so nothing accumulates: at x = 10, a posMult of 0.5 gives
    // 15, and -1 gives 0.
    if (transform) Place(transform, PositionOf(object(), isLocal) * (1.f + posMult), isLocal);
  }
}

}  // namespace kk
