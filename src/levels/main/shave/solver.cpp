#include "playtest/solver.h"

#include "engine/physics2d/rigidbody.h"
#include "levels/main/shave/shave.h"

namespace kk {
namespace {

// Takes up the razor and brings its blade over each hair that still grows, nearest first.
void Solve(Hand& hand) {
  const auto level = See<Level52>();
  const Ref<const Object> blade = level->razor->object()->Child(0);
  if (!hand.Grab(level->razor)) return;
  for (;;) {
    Ref<const Object> nearest;
    for (const auto distributor : level->hairDistributor) {
      for (const Ref<const Object> hair : distributor->object()->Children()) {
        if (!hair->Get<Rigidbody2D>()->IsKinematic()) continue;  // already falling
        if (!nearest || Distance(hair->Position(), blade->Position()) <
                            Distance(nearest->Position(), blade->Position())) {
          nearest = hair;
        }
      }
    }
    if (!nearest) break;
    hand.Carry(blade, nearest->Position());
  }
  hand.Release();
}

}  // namespace

KK_SOLVER("Level52", Solve);

}  // namespace kk
