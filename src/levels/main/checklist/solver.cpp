/*
 * Taps each unticked paper in one pass; the ticked ones take no presses.
 */
#include "playtest/solver.h"

#include "levels/main/checklist/checklist.h"

namespace kk {
namespace {

void Solve(Hand& hand) {
  for (const auto paper : SeeAll<PaperObject>()) {
    if (!paper->IsChecked()) hand.Tap(paper);
  }
}

}  // namespace

KK_SOLVER("Level68", Solve);

}  // namespace kk
