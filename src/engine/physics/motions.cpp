/*
 * Moves objects to where a physics step left their bodies, and blends between steps for drawing.
 * Add gathers results and Commit applies them, keeping the list until the next Commit. Each frame
 * between uses that list: Present moves the objects part of the way, and EndOfFrame puts them
 * back.
 */
#include "engine/physics/motions.h"

#include <algorithm>
#include <utility>

namespace kk::physics {
namespace {

int DepthOf(Ref<Object> object) { return object ? DepthOf(object->Parent()) + 1 : 0; }

}  // namespace

void Motions::Add(Ref<Object> object, Vec3 position, Quat rotation) {
  added_.push_back({object, DepthOf(object), PoseOf(*object), {position, rotation}});
}

void Motions::Commit() {
  committed_ = std::exchange(added_, {});
  // Usually every body is at the same depth, and then there is nothing to sort.
  if (!std::ranges::is_sorted(committed_, {}, &Motion::depth))
    std::ranges::stable_sort(committed_, {}, &Motion::depth);
  // Placing a parent carries its children along, so a child placed earlier would be moved off its
  // pose.
  for (Motion& motion : committed_) {
    Place(*motion.object, motion.to);
    // Reading the pose back takes in any rounding by the transform, as Show compares it exactly.
    motion.to = PoseOf(*motion.object);
  }
}

void Motions::Interpolate(Phase phase) {
  if (phase == Phase::Present) Show();
  if (phase == Phase::EndOfFrame) Restore();
}

void Motions::Place(Object& object, const Pose& pose) {
  Guard(typeid(Motions), [&] {
    if (object.Position() != pose.position) object.SetPosition(pose.position);
    if (object.Rotation() != pose.rotation) object.SetRotation(pose.rotation);
  });
}

void Motions::Show() {
  // What game code has moved since the step is drawn where it was put.
  for (Motion& motion : committed_) {
    motion.shown = motion.object && PoseOf(*motion.object) == motion.to;
    if (motion.shown)
      motion.local = {motion.object->LocalPosition(), motion.object->LocalRotation()};
  }
  const float fraction = Time::PhysicsFraction();
  for (const Motion& motion : committed_) {
    if (!motion.shown) continue;
    const Pose between{Lerp(motion.from.position, motion.to.position, fraction),
                       Slerp(motion.from.rotation, motion.to.rotation, fraction)};
    Place(*motion.object, motion.from == motion.to ? motion.to : between);
  }
}

void Motions::Restore() {
  for (Motion& motion : committed_) {
    // Clearing the flag makes a second call harmless.
    if (!std::exchange(motion.shown, false) || !motion.object) continue;
    motion.object->SetLocalPosition(motion.local.position);
    motion.object->SetLocalRotation(motion.local.rotation);
  }
}

}  // namespace kk::physics
