#include "playtest/solver.h"
#include "levels/main/share_bottle/share_bottle.h"

namespace kk {
namespace {

using Level11::Cup;
using Level11::Stage;

// What a cup will hold once the juice on its way there has landed.
float Coming(const Cup& cup) {
  float amount = cup.WaterAmount();
  for (const auto stream : SeeAll<QxWaterFlow2D>()) {
    if (stream->targetContainer.get() == &cup) amount += stream->WaterAmount();
  }
  return amount;
}

// Fills the first cup to half from the bottle and gives the rest to the second; then lets the
// fuller cup top up the emptier one until they are even.
void ShareTheBottle(Hand& hand) {
  const auto stage = See<Stage>();
  if (!stage || stage->isThrowingBottle || stage->cups.size() != 2) return hand.Wait(0.3f);
  const float half = stage->targetCupWaterAmount;
  const Ref<const Cup> first = stage->cups[0], second = stage->cups[1];

  if (stage->bottle->WaterAmount() > 0) {
    const bool firstHasHalf = Coming(*first) >= half;
    const Ref<const Cup> cup = firstHasHalf ? second : first;
    if (!hand.Grab(cup)) return;
    hand.WaitUntil([&] {
      return stage->bottle->WaterAmount() <= 0 || (!firstHasHalf && Coming(*first) >= half);
    });
    hand.Release();
    return hand.Wait(0.4f);
  }

  const Ref<const Cup> low = Coming(*first) < Coming(*second) ? first : second;
  if (!hand.Grab(low)) return;
  hand.WaitUntil([&] { return Coming(*low) >= half; });
  hand.Release();
  hand.Wait(0.6f);
}

KK_SOLVER("Level11", ShareTheBottle);

}  // namespace
}  // namespace kk
