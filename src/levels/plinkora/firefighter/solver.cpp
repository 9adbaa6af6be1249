#include "playtest/solver.h"

#include <algorithm>

#include "levels/plinkora/firefighter/firefighter.h"

namespace kk::Plinkora::Levels::Firefighter {
namespace {

bool IsBurning(Ref<const LevelFirefighter> level, Ref<const Fire> fire) {
  return std::ranges::find(level->_fires, fire) != level->_fires.end();
}

// Carries the cat out of its fire onto the blanket, away from every fire, and then holds the jet on
// each fire in turn until it goes out.
void Solve(Hand& hand) {
  const auto level = See<LevelFirefighter>();
  if (hand.IsDown()) hand.Release();
  const Vec2 cat = level->character->object()->Position2D();
  const Vec2 blanket = See("/Blanket")->Position2D();
  if (Distance(cat, blanket) > 0.6f) {
    hand.DragOnto(level->character, Spot(blanket));
    hand.Wait(0.6f);  // a run back, if the drop was a bad one
    return;
  }
  for (const auto fire : SeeAll<Fire>()) {
    if (!IsBurning(level, fire)) continue;
    hand.Press(Spot(fire->object()->Position2D() + Vec2(0, 0.1f)));
    hand.WaitUntil([&] { return !IsBurning(level, fire); }, 8);
    hand.Release();
    hand.Wait(0.2f);
  }
  hand.Wait(0.5f);
}

}  // namespace

KK_SOLVER("Level30", Solve);

}  // namespace kk::Plinkora::Levels::Firefighter
