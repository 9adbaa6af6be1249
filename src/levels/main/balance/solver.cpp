#include "playtest/solver.h"

#include "engine/physics2d/rigidbody.h"
#include "levels/main/balance/balance.h"

namespace kk {
namespace {

using WqScripts::Level38;

// How fast the hand goes under a lean, and under a turn, in units a second for each radian; and
// how it drifts back to the middle of the ring. It still keeps the broom up when it sees a quarter
// of a second late.
constexpr float kLean = 25, kSpin = 12, kHome = 0.4f;

// Takes the hand and keeps it under the broom, as one balances a stick: it moves toward the side
// the broom leans and turns to, until the time is up or the broom is down.
void Solve(Hand& hand) {
  const auto level = See<Level38>();
  if (!hand.Grab(level->hand)) return;
  const auto body = level->target->Get<Rigidbody2D>();
  while (!level->waitToReset) {
    const float lean = Radians(DeltaAngle(0, level->target->Angle()));
    const float spin = Radians(body->AngularVelocity());
    const float speed = -(kLean * lean + kSpin * spin) - kHome * level->hand->Position().x;
    hand.Steer(hand.Position() + Vec2(speed * Hand::kFrame, 0), Hand::kTopSpeed);
  }
}

}  // namespace

KK_SOLVER("Level63", Solve);

}  // namespace kk
