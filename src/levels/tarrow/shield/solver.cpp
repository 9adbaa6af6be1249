#include "playtest/solver.h"

#include "levels/tarrow/shield/shield.h"

namespace kk::Tarrow::Game::Level21 {
namespace {

// Lifts a loose piece, waits for it to rise, and carries it so that it comes down on its place.
void Solve(Hand& hand) {
  for (const auto piece : SeeAll<Level21Piece>()) {
    if (See<Level21>()->dictPieces.at(piece->object()->name).isMerged) continue;
    if (!hand.Grab(piece->object())) return hand.Wait(0.2f);
    hand.Wait(0.25f);
    hand.MoveBy(Vec2(piece->originPos) - piece->object()->Position2D());
    hand.Wait(0.1f);
    hand.Release();
    hand.Wait(0.3f);
    return;
  }
  hand.Wait(0.5f);
}

}  // namespace

KK_SOLVER("Level21", Solve);

}  // namespace kk::Tarrow::Game::Level21
