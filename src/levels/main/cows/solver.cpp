#include "playtest/solver.h"
#include "levels/main/cows/cows.h"

namespace kk {
namespace {

using Level_27::CowController;

// Holds one cow for a while, then the other, until the jar is full.
void MilkTheCows(Hand& hand) {
  const auto cows = SeeAll<CowController>();
  if (cows.empty()) return hand.Wait(0.5f);
  if (hand.IsDown()) hand.Release();
  const auto cow = cows[hand.Chance().Range(0, static_cast<int>(cows.size()))];
  if (!hand.Grab(cow)) return;
  hand.Wait(static_cast<float>(hand.Chance().Range(6, 14)));
  hand.Release();
}

KK_SOLVER("Level27", MilkTheCows);

}  // namespace
}  // namespace kk
