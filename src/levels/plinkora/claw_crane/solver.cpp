#include "playtest/solver.h"

#include <algorithm>
#include <cmath>

#include "levels/plinkora/claw_crane/claw_crane.h"

namespace kk::Plinkora::Levels::UFOCatcher {
namespace {

// The toy that sits highest within the bar's reach: the claw meets it before any other below it.
Ref<const Toy> Target(Ref<const LvUFOCatcher> level, float limit) {
  Ref<const Toy> best;
  float bestScore = -1e9f;
  for (const Ref<const Toy> toy : level->_toys) {
    const Vec2 at = toy->object()->Position2D();
    const float score = at.y - 2 * std::max(0.f, std::abs(at.x) - limit);
    if (score > bestScore) bestScore = score, best = toy;
  }
  return best;
}

// Holds the lever over to one side or the other until the bar has come to rest above `goal`.
void DriveBarTo(Hand& hand, Ref<const SliderUFO> lever, float goal) {
  const Ref<const Object> bar = lever->ufoBarRigidbody->object();
  const auto error = [&] { return goal - bar->Position().x; };
  if (std::abs(error()) < 0.06f) return;

  hand.Grab(lever);
  const Vec2 start = hand.Position();
  for (int frame = 0; frame < 600; ++frame) {
    const float e = error(), speed = lever->_ufoBarCurrentVelocityX;
    if (std::abs(e) < 0.05f && std::abs(speed) < 0.15f) break;
    // The speed asked for falls as the bar nears the goal; past the lever's dead zone it is linear.
    const float wanted = std::clamp(2.2f * e, -lever->ufoBarMaxSpeed, lever->ufoBarMaxSpeed);
    const float share =
        std::abs(wanted) < 0.03f
            ? 0
            : std::copysign(0.17f + 0.83f * std::abs(wanted) / lever->ufoBarMaxSpeed, wanted);
    hand.Steer(Spot(start + Vec2(share * lever->dragBound, 0)));
  }
  hand.Release();
}

// Brings the claw over the highest toy that it can reach, lets its swing die down, and drops it.
void Solve(Hand& hand) {
  if (hand.IsDown()) hand.Release();
  const auto level = See<LvUFOCatcher>();
  const auto button = level->buttonUseUFO;
  const auto lever = level->sliderUFO;
  hand.WaitUntil([&] { return level->IsArmed() && button->_state == ButtonUseUFO::State::IDLE; },
                 12);

  const float limit = lever->TravelLimit();
  const Ref<const Toy> toy = Target(level, limit);
  if (!toy) return hand.Wait(0.5f);
  const float goal =
      std::clamp(toy->object()->Position().x + hand.Chance().Range(-0.1f, 0.1f), -limit, limit);
  DriveBarTo(hand, lever, goal);

  const Ref<const Object> claw = button->ufoHingeJoint->object();
  const auto body = claw->Get<Rigidbody2D>();
  hand.WaitUntil(
      [&] {
        return std::abs(DeltaAngle(0, claw->Angle())) < 4 && std::abs(body->AngularVelocity()) < 10;
      },
      3);
  hand.Tap(button);
  hand.WaitUntil([&] { return button->_state != ButtonUseUFO::State::IDLE; }, 1);
  hand.WaitUntil([&] { return button->_state == ButtonUseUFO::State::IDLE; }, 12);
}

}  // namespace

KK_SOLVER("Level44", Solve);

}  // namespace kk::Plinkora::Levels::UFOCatcher
