#include "playtest/solver.h"

#include <cmath>

#include "levels/plinkora/straw/straw.h"

namespace kk::Plinkora::Levels::PierceCup {
namespace {

// Watches the tip swing and taps as it is about to cross the middle of the lid. The timing is a
// person's, up to a tenth of a second either way, so some stabs go wide.
void Solve(Hand& hand) {
  const auto level = See<LevelPierceCup>();
  hand.MoveTo(Spot(0, -1.5f));
  if (!hand.WaitUntil([&] { return level->_isCanPierce; }, 5)) return;

  const float slip = hand.Chance().Range(-0.12f, 0.12f);
  float last = level->tipTransform->Position().x;
  for (int frame = 0; frame < 400; ++frame) {
    hand.Wait(Hand::kFrame);
    const float x = level->tipTransform->Position().x;
    const float speed = (x - last) / Hand::kFrame;
    last = x;
    const float soon = x + speed * (Hand::kFrame + slip);
    if (std::abs(soon) < 0.05f || (x < 0) != (soon < 0)) {
      hand.TapAt(Spot(0, -1.5f));
      hand.Wait(0.5f);
      return;
    }
  }
}

}  // namespace

KK_SOLVER("Level23", Solve);

}  // namespace kk::Plinkora::Levels::PierceCup
