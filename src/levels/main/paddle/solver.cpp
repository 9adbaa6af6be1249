#include <cmath>

#include "engine/physics2d/rigidbody.h"
#include "levels/main/paddle/paddle.h"
#include "playtest/solver.h"

namespace kk {
namespace {

using Level_13::BallController;
using Level_13::PaddleController;

// Holds the paddle and keeps it under the ball as it comes down.
void Solve(Hand& hand) {
  const auto paddle = See<PaddleController>();
  const auto ball = See<BallController>();
  if (!hand.IsDown() && !hand.Grab(paddle->object()->Find("Art"))) return;
  for (int frame = 0; frame < 30; ++frame) {
    const Vec2 at = ball->object()->Position2D();
    const Vec2 velocity = ball->rb->Velocity();
    float x = at.x;
    const float paddleY = paddle->object()->Position().y;
    if (velocity.y < 0) x += velocity.x / -velocity.y * (at.y - paddleY);  // where it comes down
    const Vec2 held = paddle->object()->Position2D();
    const Vec2 finger = hand.Position();
    hand.Steer(Vec2(finger.x + (x - held.x), finger.y));
  }
}

}  // namespace

KK_SOLVER("Level13", Solve);

}  // namespace kk
