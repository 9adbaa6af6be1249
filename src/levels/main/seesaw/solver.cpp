#include "playtest/solver.h"
#include "levels/main/seesaw/seesaw.h"

namespace kk {
namespace {

using Kelmar::InteractableArea;

// Tap the side that has dipped, whichever it is, and wait while the plank rocks.
void Solve(Hand& hand) {
  for (const auto side : SeeAll<InteractableArea>()) {
    hand.Tap(side);
    return;
  }
  hand.Wait(0.1f);
}

}  // namespace

KK_SOLVER("Level56", Solve);

}  // namespace kk
