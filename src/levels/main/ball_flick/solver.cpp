#include "playtest/solver.h"

#include <algorithm>
#include <cmath>

#include "engine/physics3d/collider.h"
#include "engine/scene/screen.h"
#include "levels/main/ball_flick/ball_flick.h"

namespace kk {
namespace {

using WqScripts::Level37;

constexpr float kGravity = 9.81f;
constexpr float kBallRadius = 0.3f;
constexpr float kNear = 0.6f;  // the press lands this far in front of the ball, on the grass
constexpr float kRun = 0.9f;   // of the unit of swipe that throws, gone through quickly
constexpr float kSlowSpeed = 0.2f;
constexpr float kFollowThrough = 0.15f;

// Where the wagon will be in that many seconds, bouncing between its limits as it does.
float GoalXIn(const Level37& level, float seconds) {
  float x = level.target->Position().x, direction = level.direction;
  const float speed = level.speedTarget * static_cast<float>(level.currentCount + 1);
  for (float t = 0; t < seconds; t += Hand::kFrame) {
    if (level.targetCount <= 1) break;
    if (x >= level.limitXRight) {
      direction = -1;
    } else if (x <= level.limitXLeft) {
      direction = 1;
    }
    x += speed * direction * Hand::kFrame;
  }
  return x;
}

// How long the finger takes between two points on the ground.
float SecondsBetween(Vec3 from, Vec3 to, float speed) {
  const float pixels = Distance(Spot(from).Pixels(), Spot(to).Pixels());
  return std::ceil(pixels / (speed * Screen::Width() * Hand::kFrame)) * Hand::kFrame;
}

// Flicks the ball at where the wagon will be when the ball comes down: the lift of every throw is
// the most there is, the length of the swipe sets how far it goes, and its slant how far aside.
void Solve(Hand& hand) {
  const auto level = See<Level37>();
  const auto body = level->currentRigidbody;
  if (!level->currentBall || !body || Length(body->Velocity()) > 0.05f) {
    hand.Wait(0.1f);
    return;
  }
  const Vec3 ball = level->currentBall->Position();
  const float step = Time::kPhysicsStep, mass = body->mass;
  const float up = Level37::kMostLift * step / mass;
  // It is to come down over the middle of the catch, just clear of the rim.
  const physics3d::Primitive catchment = level->Get<Collider3D>()->WorldShape();
  const float rim = catchment.center.y + catchment.halfSize.y + kBallRadius;
  const float flight = (up + std::sqrt(up * up - 2 * kGravity * (rim - ball.y))) / kGravity;
  const float goalZ = catchment.center.z;
  const float forward = (goalZ - ball.z) / flight;
  const float swipe = std::max(forward * mass / (level->speed.z * step), Level37::kShortest);

  const Vec3 press(ball.x, 0, ball.z - kNear);
  const float reach = swipe + 0.02f;
  const Vec3 ahead = press + Vec3(0, 0, kRun);
  const float untilThrow = Hand::kFrame + SecondsBetween(press, ahead, Hand::kEasySpeed) +
                           SecondsBetween(ahead, press + Vec3(0, 0, reach), kSlowSpeed);
  const float goalX = GoalXIn(*level, untilThrow + flight);
  const float aside = (goalX - ball.x) / flight * mass / (level->speed.x * step);
  const float sideways = std::clamp(aside / swipe, -0.7f, 0.7f);
  const Vec3 way(sideways, 0, std::sqrt(1 - sideways * sideways));

  hand.Press(press);
  hand.MoveTo(press + kRun * way, Hand::kEasySpeed);
  hand.MoveTo(press + reach * way, kSlowSpeed);
  hand.Wait(kFollowThrough);  // Let go at once, and the next ball would be made inside this one.
  hand.Release();
  hand.Wait(1.8f);
}

}  // namespace

KK_SOLVER("SpecialLevel2", Solve);

}  // namespace kk
