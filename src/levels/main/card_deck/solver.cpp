#include "playtest/solver.h"

#include "toolkit/drag_over_distance.h"

namespace kk {
namespace {

// Counts the stars: the card with the fewest that is still on the table goes onto the tray.
void Solve(Hand& hand) {
  for (int stars = 1; stars <= 8; ++stars) {
    const auto card = See("/Cards/Card" + std::to_string(stars));
    if (!card->Get<DragObjectOverDistanceAction>()->Enabled()) continue;
    hand.DragOnto(card, See("/Tray"));
    return;
  }
}

}  // namespace

KK_SOLVER("Level67", Solve);

}  // namespace kk
