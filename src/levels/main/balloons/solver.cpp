#include "playtest/solver.h"

#include <algorithm>

#include "levels/main/balloons/balloons.h"

namespace kk {
namespace {

// Pumps each balloon till it floats off, with strokes short enough near the end not to burst it,
// and then pops the floating ones once all are up.
void Solve(Hand& hand) {
  const auto level = See<Level55>();
  const auto& balls = level->listBalls;
  if (level->currentBallIndex >= std::ssize(balls)) {
    for (const auto& ball : balls) {
      if (!ball->ActiveSelf()) continue;
      hand.Tap(ball);
      hand.Wait(0.3f);
      return;
    }
    return hand.Wait(0.2f);
  }

  // The strength that takes y to full without both x and y reaching over-full.
  const Vec3 scale = balls[level->currentBallIndex]->LocalScale();
  const float need = Level55::kFull - std::max(scale.x, scale.y);
  const float burst = Level55::kOverFull - std::min(scale.x, scale.y);
  float strength = level->speed;
  if (strength >= burst) strength = std::min((need + burst) / 2, level->speed);
  const float span = level->limitYTop - level->limitYBottom;
  const float peak = level->limitYBottom + span * strength / level->speed;

  // The handle goes back up at once, while the pause still runs, so that nothing but the push
  // down counts.
  const auto handle = level->bar;
  const float x = handle->Position().x;
  if (!hand.Grab(handle)) return;
  hand.Carry(handle, Vec2(x, peak));
  hand.WaitUntil([&] { return level->timePause <= 0; }, 2);
  hand.Wait(0.1f);
  // Past the line in one sweep: a pause on the way would lower the peak to where it stood.
  const float down = handle->Position().y - level->limitYBottom + 1;
  hand.MoveBy(Vec2(0, -down), Hand::kTopSpeed);
  hand.MoveBy(Vec2(0, down + 1), Hand::kTopSpeed);
  hand.Release();
}

}  // namespace

KK_SOLVER("Level55", Solve);

}  // namespace kk
