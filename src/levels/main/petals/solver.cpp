#include "playtest/solver.h"
#include "engine/ui/canvas.h"
#include "levels/main/petals/petals.h"

namespace kk {
namespace {

using Level_12::FlowerController;

// Swipes quickly to and fro across each flower that still has petals.
void Solve(Hand& hand) {
  for (const auto& flower : SeeAll<FlowerController>()) {
    if (flower->flowerPartsQueue.empty()) continue;
    const Vec2 middle = ui::ScreenRect(flower->object()).Center();
    hand.Press(Spot::OnScreen(middle));
    for (int stroke = 0; stroke < 4 && !flower->flowerPartsQueue.empty(); ++stroke) {
      hand.MoveBy({stroke % 2 == 0 ? 1.6f : -1.6f, 0}, Hand::kTopSpeed);
    }
    hand.Release();
    return;
  }
  hand.Wait(0.1f);
}

}  // namespace

KK_SOLVER("Level12", Solve);

}  // namespace kk
