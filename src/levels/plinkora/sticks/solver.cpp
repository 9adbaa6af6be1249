#include "playtest/solver.h"

#include "levels/plinkora/sticks/sticks.h"

namespace kk::Plinkora::Levels::PickMessyStick {
namespace {

// Takes a stick that nothing lies on; now and then a hasty player tries a covered one first.
void Solve(Hand& hand) {
  const auto level = See<LevelPickMessyStick>();
  if (!hand.WaitUntil([&] { return !level->_isInitingGame; }, 3)) return;

  std::vector<Ref<const Stick>> free, covered;
  for (const auto& stick : level->_sticks) {
    (stick->listStickAbove.empty() ? free : covered).push_back(stick);
  }
  if (!covered.empty() && hand.Chance().Range(0, 5) == 0) {
    hand.Tap(covered[hand.Chance().Range(0, static_cast<int>(covered.size()))]);
  }
  for (const auto& stick : free) {
    if (hand.Tap(stick)) return hand.Wait(hand.Chance().Range(0.2f, 0.6f));
  }
  hand.Wait(0.5f);
}

}  // namespace

KK_SOLVER("Level25", Solve);

}  // namespace kk::Plinkora::Levels::PickMessyStick
