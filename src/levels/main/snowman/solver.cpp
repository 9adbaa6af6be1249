#include "playtest/solver.h"
#include "levels/main/snowman/snowman.h"

namespace kk {
namespace {

// Hangs each loose decoration that can go on now on the first slot still free for it, so the hat
// goes on before its pompom.
void DressTheSnowman(Hand& hand) {
  for (const auto decoration : SeeAll<DecorationController>()) {
    if (decoration->item->IsCorrect || !decoration->CanGoOn() || !decoration->Slot()) continue;
    hand.DragOnto(decoration, decoration->Slot());
    return;
  }
  hand.Wait(0.2f);
}

}  // namespace

KK_SOLVER("Level64", DressTheSnowman);

}  // namespace kk
