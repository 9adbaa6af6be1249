#include "playtest/solver.h"

#include "levels/tarrow/skeleton/skeleton.h"

namespace kk::Tarrow::Game::Level34New {
namespace {

// Picks up a loose bone that shows, lets it lift, and carries it onto its place on the board.
void Solve(Hand& hand) {
  const auto& placed = See<Level34New>()->dictBone;
  for (const auto bone : SeeAll<Level34Bone>()) {
    const auto entry = placed.find(bone->object()->name);
    if (entry == placed.end() || entry->second || !bone->rigid->simulated) continue;
    if (!hand.Grab(bone)) continue;
    hand.Wait(0.15f);
    hand.Carry(bone, Vec2(bone->bone.position[0], bone->bone.position[1]));
    hand.Wait(0.1f);
    hand.Release();
    hand.Wait(0.2f);
    return;
  }
  hand.Wait(0.3f);
}

}  // namespace

KK_SOLVER("Level34", Solve);

}  // namespace kk::Tarrow::Game::Level34New
