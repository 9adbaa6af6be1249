#include "playtest/solver.h"
#include "levels/main/keycaps/keycaps.h"

namespace kk {
namespace {

// Picks a loose keycap, then the switch of its shape.
void Solve(Hand& hand) {
  const auto level = See<Level40>();
  for (size_t i = 0; i < level->keycaps.size(); ++i) {
    const auto keycap = level->keycaps[i];
    if (keycap->IsCorrect) continue;
    if (keycap->IsPicked) {
      hand.Tap(level->switches.at(i));
    } else {
      hand.Tap(keycap);
    }
    return;
  }
}

}  // namespace

KK_SOLVER("Level60", Solve);

}  // namespace kk
