#include "playtest/solver.h"

#include <cmath>

#include "engine/render/camera.h"
#include "levels/main/knob/knob.h"

namespace kk {
namespace {

using WqScripts::Level32;
using WqScripts::RotateObject;

constexpr float kGrip = 0.75f;     // of the dial's radius, from its middle
constexpr float kPointerStep = 1;  // degrees round the dial in a frame, as much as counts
constexpr float kAim = 0.3f;       // of the tolerance, to let go inside

// Takes hold of the dial and goes round it the short way to green, in bursts as it allows; slows
// down near the mark and lets go on it.
void Solve(Hand& hand) {
  const auto level = See<Level32>();
  const auto dial = level->objectTarget;
  const auto turner = dial->Get<RotateObject>();
  const Vec2 middle = Vec2(Camera::Main()->WorldToScreen(dial->Position()));
  const float radius =
      kGrip *
      Distance(middle, Vec2(Camera::Main()->WorldToScreen(dial->Position() + Vec3(2, 0, 0))));
  float around = 0;  // where the finger is round the dial, in degrees
  const auto at = [&] {
    const float r = Radians(around);
    return Spot::OnScreen(middle + radius * Vec2(std::cos(r), std::sin(r)));
  };
  hand.Press(at());
  for (int frame = 0; frame < 60 * 40; ++frame) {
    const float off = DeltaAngle(level->endRotate, dial->Angle());
    if (std::abs(off) < kAim * level->threadhold) break;
    const bool resting = turner->timeDrag >= RotateObject::kTurnSeconds;
    if (!resting) {
      const float most = std::abs(off) / turner->rotationSpeed;
      around -= std::copysign(std::min(kPointerStep, most), off);
    }
    hand.Steer(at());
  }
  hand.Wait(0.1f);
  hand.Release();
  hand.Wait(0.7f);
}

}  // namespace

KK_SOLVER("SpecialLevel8", Solve);

}  // namespace kk
