#include <algorithm>

#include "levels/main/dolls/dolls.h"
#include "playtest/solver.h"

namespace kk {
namespace {

// Puts the dolls smallest first from the left: the first place, from the left, that holds the
// wrong doll gets the right one, which the others make way for.
void OrderDolls(Hand& hand) {
  const auto& dolls = See<Level14>()->dolls;
  std::vector<Vec2> places;
  for (const auto& doll : dolls) places.push_back(doll->GetInitPosition());
  std::ranges::sort(places, {}, [](Vec2 place) { return place.x; });

  for (size_t i = 0; i < dolls.size(); ++i) {
    if (dolls[i]->GetInitPosition().x != places[i].x) {
      hand.DragOnto(dolls[i], places[i]);
      hand.Wait(0.3f);
      return;
    }
  }
  // In order already: any doll that is let go sets the test going.
  hand.DragOnto(dolls.front(), dolls.front()->GetInitPosition());
  hand.Wait(0.3f);
}

}  // namespace

KK_SOLVER("Level14", OrderDolls);

}  // namespace kk
