#include "playtest/solver.h"

#include "levels/tarrow/television/television.h"

namespace kk::Tarrow::Game::Level1 {
namespace {

// Carries the plug to the outlet's hole, and then presses the remote's power button.
void Solve(Hand& hand) {
  const auto level = See<Level1_1>();
  if (!level->isTiviPowerOn) {
    const auto plug = See("/Outlet/Socket");
    const auto hole = See("/Outlet/ElectricSocket");
    hand.DragOnto(plug, hole->Position() + Vec3(0.2f, 0, 0));
    return hand.Wait(0.5f);
  }
  hand.Tap(See("/Remote/PowerButton"));
  hand.Wait(3);
}

}  // namespace

KK_SOLVER("Level31", Solve);
KK_ONLY_A_SKIP_ENDS("Level77");  // the spare room, which has no win of its own

}  // namespace kk::Tarrow::Game::Level1
