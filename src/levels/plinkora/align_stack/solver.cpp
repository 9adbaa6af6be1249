#include "playtest/solver.h"

#include <cmath>

#include "levels/plinkora/align_stack/align_stack.h"

namespace kk::Plinkora::Levels::AlignStack {
namespace {

// Slides each ring that is off the pole back over it, aiming at the pole and not beyond.
void Solve(Hand& hand) {
  for (const auto ring : SeeAll<StackItemToAlign>()) {
    if (ring->IsOnSatifyPosition() || ring->isPreventDrag.Value()) continue;
    const float off = ring->object()->LocalPosition().x;
    if (!hand.Grab(ring)) continue;
    hand.MoveBy({-off, 0});
    hand.Release();
    hand.Wait(0.1f);
  }
}

}  // namespace

KK_SOLVER("Level28", Solve);

}  // namespace kk::Plinkora::Levels::AlignStack
