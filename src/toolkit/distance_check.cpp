/*
 * Compares a distance with a limit and fires one of two events by the outcome.
 */
#include "toolkit/distance_check.h"

#include "engine/scene/describe.h"

namespace kk {

bool PassesDistance(Vec3 offset, float distance, bool checksGreater, bool checksEqual) {
  // Squares spare the root and keep whole numbers exact: (3, 4, 0) against 5 compares 25 with 25,
  // which fails "greater" and passes with "equal". The sign of distance is lost.
  const float measured = SqrLength(offset), limit = distance * distance;
  if (!checksGreater && !checksEqual) return measured < limit;
  return (checksGreater && measured > limit) || (checksEqual && measured == limit);
}

KK_CLASS(CheckDistanceAction, Component, actionTrue, actionFalse, target, checksGreater,
         checksEqual, distance, checkOnEnable, Check);

void CheckDistanceAction::OnEnable() {
  if (checkOnEnable) Check();
}

void CheckDistanceAction::Check() {
  // Without a target the offset is in the parent's local units, so a scaled parent changes what
  // distance means.
  const Vec3 offset =
      target ? object()->Position() - target->Position() : object()->LocalPosition();
  (PassesDistance(offset, distance, checksGreater, checksEqual) ? actionTrue : actionFalse)();
}

}  // namespace kk
