#include "playtest/solver.h"

#include "levels/main/shaken_bottle/shaken_bottle.h"

namespace kk {
namespace {

// Shakes the bottle from one end of the table to the other and back, as fast as a hand goes and
// without a pause, which would let the pressure out again.
void Solve(Hand& hand) {
  const auto level = See<Level8>();
  if (!hand.IsDown() && !hand.Grab(level->bottle)) return;

  const Rect& reach = level->dragger->rect;
  const Vec2 grip = hand.Position() - level->bottle->Position2D();
  for (const float x : {reach.Min().x + 0.3f, reach.Max().x - 0.3f}) {
    hand.MoveTo(Vec2(x, level->bottle->Position().y) + grip, Hand::kTopSpeed);
  }
}

}  // namespace

KK_SOLVER("Level8", Solve);

}  // namespace kk
