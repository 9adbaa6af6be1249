#include "playtest/solver.h"

#include "levels/main/switch_panel/switch_panel.h"

namespace kk {
namespace {

void Solve(Hand& hand) {
  const auto buttons = SeeAll<Button47>();
  for (const auto button : buttons) {
    if (!button->IsOn()) hand.Tap(button);
  }
  // Still here, so they were all on from the start, which counts only after a change.
  hand.Tap(buttons.front());
}

}  // namespace

KK_SOLVER("Level47", Solve);

}  // namespace kk
