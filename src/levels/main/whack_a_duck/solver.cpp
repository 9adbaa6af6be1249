#include "playtest/solver.h"
#include "levels/main/whack_a_duck/whack_a_duck.h"

namespace kk {
namespace {

using WqScripts::Level54;

// Taps a duck as soon as it turns to go back down, a little above its hole, where it shows.
void Solve(Hand& hand) {
  const auto level = See<Level54>();
  for (size_t i = 0; i < level->canClick.size(); ++i) {
    if (!level->canClick[i]) continue;
    const Ref<const Object> duck = level->duck[i];
    hand.TapAt(Spot::Moving([duck] { return duck->Position2D() + Vec2(0, 1.1f); }));
    return;
  }
  hand.Wait(Hand::kFrame);
}

}  // namespace

KK_SOLVER("Level54", Solve);

}  // namespace kk
