/*
 * Each drag step works out the pull first, then either refuses it at the limit circle or moves the
 * fold and tests the target.
 */
#include "levels/main/common/fold_to_target.h"

#include "engine/scene/describe.h"

namespace kk::Kelmar {

KK_CLASS(ModifiedMeshFoldDraggable, FoldDrag, OnReachLimitOnce, OnReachTarget, LimitPointTransform,
         TargetPointTransform, MinDistanceToTarget, onStartDrag, onEndDrag, onDetached);

void ModifiedMeshFoldDraggable::OnDragging() {
  const Pull pull = FollowPointer();

  // Beyond the circle the fold stays where it was, however far the finger goes.
  if (IsBeyondLimit(pull.point)) {
    if (!limitReached_) {
      // Set before the event, so a listener that asks HasReachedLimit already gets true.
      limitReached_ = true;
      StopSound();
      OnReachLimitOnce();
      OnReachLimitOnce = {};
    }
    return;
  }

  MoveFold(pull);

  if (TargetPointTransform && TargetPointTransform->IsActive() &&
      Distance(meshFold->dragPointTransform->LocalPosition(),
               TargetPointTransform->LocalPosition()) < MinDistanceToTarget) {
    OnReachTarget();
  }
}

bool ModifiedMeshFoldDraggable::IsBeyondLimit(Vec3 point) const {
  if (!LimitPointTransform) return false;
  const Vec2 limit(LimitPointTransform->LocalPosition());
  // Squared lengths compare without roots: with the pin 3 from the centre, a point 4 away gives 16
  // > 9 and is beyond.
  return SqrLength(Vec2(point) - limit) > SqrLength(meshFold->PinPoint() - limit);
}

}  // namespace kk::Kelmar
