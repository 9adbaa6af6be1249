#include "playtest/solver.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "levels/plinkora/bulbs/bulbs.h"

namespace kk::Plinkora::Levels::BulbPuzzle {
namespace {

// Works the board out as a person would on paper: which fewest buttons, each pressed once, flip
// exactly the unlit bulbs. Presses the first of them; the next call sees the new state.
void Solve(Hand& hand) {
  const auto level = See<LevelBulbPuzzle>();
  const auto& buttons = level->bulbButtons;
  const auto& bulbs = level->bulbs;
  const auto flips = [&](unsigned choice) {
    std::vector<bool> on;
    for (const auto& bulb : bulbs) on.push_back(bulb->IsOn());
    for (size_t b = 0; b < buttons.size(); ++b) {
      if (!(choice >> b & 1)) continue;
      for (const auto& bulb : buttons[b]->controlledBulbs) {
        for (size_t i = 0; i < bulbs.size(); ++i) on[i] = on[i] != (bulbs[i] == bulb);
      }
    }
    return std::ranges::all_of(on, [](bool lit) { return lit; });
  };
  std::optional<unsigned> best;
  for (unsigned choice = 0; choice < 1u << buttons.size(); ++choice) {
    if (flips(choice) && (!best || std::popcount(choice) < std::popcount(*best))) best = choice;
  }
  if (!best || *best == 0) return hand.Wait(0.5f);
  hand.Tap(buttons[std::countr_zero(*best)]);
  hand.Wait(0.3f);
}

}  // namespace

KK_SOLVER("SpecialLevel1", Solve);

}  // namespace kk::Plinkora::Levels::BulbPuzzle
