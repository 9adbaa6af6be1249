#include "playtest/solver.h"

#include "levels/tarrow/lint_roller/lint_roller.h"

namespace kk::Tarrow::Game::Level43 {
namespace {

// Sits the cat on the carpet, and then rolls the roller's face over each tuft left on the tee.
void Solve(Hand& hand) {
  const auto cat = See<Level43Cat>();
  if (!See<Level43>()->isCatToSlot) {
    hand.DragOnto(cat, cat->trCarpet);
    return hand.Wait(0.3f);
  }
  const auto shirt = See<Level43>()->trCatFurTshirt;
  if (shirt->ChildCount() == 0) return hand.Wait(0.2f);
  const auto tool = See<Level43Tool>();
  if (!hand.IsDown() && !hand.Grab(tool)) return hand.Wait(0.2f);
  // To where the tuft is now: once taken, it rides away on the roller.
  hand.Carry(tool->object()->Find("tool-roll"), Vec2(shirt->Child(0)->Position()));
}

}  // namespace

KK_SOLVER("Level43", Solve);

}  // namespace kk::Tarrow::Game::Level43
