#include "playtest/solver.h"
#include "levels/main/clear_beans/clear_beans.h"

namespace kk {
namespace {

using WqScripts::BoxController;
using WqScripts::Level41;

// Drops the next piece of litter over the mouth of its bin.
void Solve(Hand& hand) {
  for (const auto& litter : See<Level41>()->beanControllers) {
    if (!litter || !Hand::FreePixel(litter)) continue;
    for (const auto& bin : SeeAll<BoxController>()) {
      if (bin->typeBox != litter->typeBean) continue;
      hand.DragOnto(litter, Spot(bin->object()->Position2D() + Vec2(0, 2.6f)));
      hand.Wait(0.7f);
      return;
    }
  }
  hand.Wait(0.5f);
}

}  // namespace

KK_SOLVER("Level41", Solve);

}  // namespace kk
