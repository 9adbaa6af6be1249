// How a player moves a held piece and sets it down to rest: up clear of everything, across, then
// down onto its place, and let go only once it has stopped swinging.
#pragma once

#include <cmath>
#include <vector>

#include "engine/physics2d/rigidbody.h"
#include "playtest/solver.h"

namespace kk::Plinkora {

inline bool IsResting(Ref<const Rigidbody2D> body) {
  return Length(body->Velocity()) < 0.05f && std::abs(body->AngularVelocity()) < 3;
}

// The body is held. It is lifted to `clearY`, a height for its centre at which it passes over
// everything near, then carried through `via` (if any) to just over `place`, where its centre is
// to rest.
inline void SetDown(Hand& hand, Ref<const Rigidbody2D> body, Vec2 place, float clearY,
                    const std::vector<Vec2>& via = {}) {
  const auto held = [&] { return body->Position(); };
  const auto steady = [&] { return std::abs(body->AngularVelocity()) < 8; };
  hand.Carry(body, Vec2(held().x, std::max(held().y, clearY)));
  hand.WaitUntil(steady, 1);
  for (const Vec2 point : via) hand.Carry(body, point);
  if (via.empty()) hand.Carry(body, Vec2(place.x, clearY));
  hand.WaitUntil(steady, 2);
  hand.Carry(body, place + Vec2(0, 0.12f), Hand::kEasySpeed / 2);
  hand.WaitUntil([&] { return IsResting(body); }, 1.5f);
  hand.Release();
}

}  // namespace kk::Plinkora
