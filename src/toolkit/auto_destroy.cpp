/*
 * Destroys its object on whichever comes first, a timer begun at the start or a position check in
 * every update.
 */
#include "toolkit/auto_destroy.h"

#include <cmath>

#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(AutoDestroy, Component, lifeTime, destroyY, destroyX);

void AutoDestroy::OnStart() {
  if (lifeTime > 0) Start(DestroyAfterSeconds());
}

void AutoDestroy::OnUpdate() {
  // Both sides count: with a limit of 10, -10.5 is beyond and 10 is not.
  const auto beyond = [](float value, float limit) { return limit > 0 && std::abs(value) > limit; };
  const Vec2 position = object()->Position2D();
  if (beyond(position.y, destroyY) || beyond(position.x, destroyX)) Destroy(object());
}

Routine AutoDestroy::DestroyAfterSeconds() {
  co_await Seconds(lifeTime);
  Destroy(object());
}

}  // namespace kk
