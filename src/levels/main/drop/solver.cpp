#include "playtest/solver.h"

#include "levels/main/drop/drop.h"
#include "toolkit/drag_over_distance.h"

namespace kk {
namespace {

// Each slice goes into its slot, and then the lever comes down.
void Solve(Hand& hand) {
  const auto level = See<Level18>();
  if (!level->drag->Enabled()) {
    for (const auto slice : SeeAll<DragObjectOverDistanceAction>()) {
      const auto slot = slice->object()->Parent();
      if (Distance(slice->object()->Position2D(), slot->Position2D()) > 0.01f) {
        hand.DragOnto(slice, slot);
        hand.Wait(0.2f);
      }
    }
    return;
  }
  const auto lever = level->drag->object();
  if (!hand.Grab(lever)) return;
  hand.MoveTo(lever->Position2D() - Vec2(0, 2));
  hand.Release();
}

}  // namespace

KK_SOLVER("Level18", Solve);

}  // namespace kk
