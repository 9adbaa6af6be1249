#include "playtest/solver.h"

#include <algorithm>

#include "levels/plinkora/vacuum/vacuum.h"

namespace kk::Plinkora::Levels::Lv19 {
namespace {

// Where the nozzle's mouth covers the bit: the nozzle always points away from its anchor.
Vec2 Over(Ref<const Vacuum> vacuum, Ref<const Trash> trash) {
  const Vec2 bit = trash->object()->Position2D();
  const Vec2 away = Normalized(bit - vacuum->rotateAnchor);
  return bit - away * (vacuum->offsetPositionYVacuumTipCenter - 0.2f);
}

// Takes the nozzle to each bit on the floor in turn, waits while one rattles in the mouth, and lets
// go once the floor is bare.
void Solve(Hand& hand) {
  const auto vacuum = See<Vacuum>();
  if (!hand.IsDown() && !hand.Grab(vacuum)) return;
  for (const auto trash : SeeAll<Trash>()) {
    if (trash->CurrentState() == Trash::State::Sucking ||
        trash->CurrentState() == Trash::State::Sucked) {
      continue;
    }
    hand.WaitUntil([&] { return vacuum->StuckTrashes().empty(); }, 3);
    hand.Carry(Spot(vacuum), Spot::Moving([=] { return Over(vacuum, trash); }),
               hand.Chance().Range(0.6f, 1.2f));
    hand.WaitUntil([&] { return trash->CurrentState() == Trash::State::Sucking; }, 1);
  }
  const auto allIn = [] {
    return std::ranges::all_of(SeeAll<Trash>(Among::All), [](Ref<const Trash> trash) {
      return trash->CurrentState() == Trash::State::Sucked;
    });
  };
  if (hand.WaitUntil(allIn, 3)) hand.Release();
}

}  // namespace

KK_SOLVER("Level19", Solve);

}  // namespace kk::Plinkora::Levels::Lv19
