#include "playtest/solver.h"

#include "levels/tarrow/tree/tree.h"

namespace kk::Tarrow::Game::Level22 {
namespace {

// An old leaf still on its holder waits for a tap.
bool IsReady(const Level22LeafOld& holder) {
  return holder.leafOld && !holder.IsFalling() && holder.trLeafOld &&
         holder.trLeafOld->Parent() == holder.object();
}

// Taps each old leaf as it turns, and waits for the next.
void Solve(Hand& hand) {
  for (const auto& holder : See<Level22>()->level22LeafOlds) {
    if (IsReady(*holder)) {
      hand.Tap(holder->object());
      return;
    }
  }
  hand.Wait(0.2f);
}

}  // namespace

KK_SOLVER("Level22", Solve);

}  // namespace kk::Tarrow::Game::Level22
