#include "playtest/solver.h"

#include "levels/main/stamp/stamp.h"

namespace kk {
namespace {

// Slides the letter out from under the cat, then sticks the stamp on.
void Solve(Hand& hand) {
  const auto level = See<Level40New>();
  const auto cat = See("/Cat");
  const auto slot = level->placeHolder;
  if (slot->Position().y > cat->Position().y - 1.2f) {
    hand.Drag(level->mail, Spot(level->mail->object()->Position2D() - Vec2(0, 3)));
    return;
  }
  hand.DragOnto(level->stempObject, slot);
}

}  // namespace

KK_SOLVER("Level40", Solve);

}  // namespace kk
