#include "playtest/solver.h"

#include <cmath>

#include "levels/plinkora/eye_drops/eye_drops.h"

namespace kk::Plinkora::Levels::EyeDrop {
namespace {

// Watches the dropper's tip pass over a dry eye and taps when it is over it, allowing for the
// rocking of the duck by aiming where the eye is heading. A miss costs only a try.
void Solve(Hand& hand) {
  const auto level = See<LevelEyeDrop>();
  const auto tip = level->tipTransform;
  hand.MoveTo(Spot(Vec2(0, -2)));
  hand.WaitUntil([&] { return !level->drop->object()->IsActive(); }, 3);
  Ref<const SpriteRenderer> target = level->eyeLeft->Enabled() ? level->eyeRight : level->eyeLeft;
  if (target->Enabled()) return hand.Wait(0.5f);

  Vec2 last = target->object()->Position2D();
  const bool tapped = hand.WaitUntil(
      [&] {
        const Vec2 eye = target->object()->Position2D();
        const float ahead =
            eye.x + (eye.x - last.x) * 30;  // about where it will be in half a second
        last = eye;
        return std::abs(tip->Position().x - ahead) < 0.12f;
      },
      8);
  if (tapped) hand.TapAt(hand.Position());
  hand.Wait(0.2f);
}

}  // namespace

KK_SOLVER("Level24", Solve);

}  // namespace kk::Plinkora::Levels::EyeDrop
