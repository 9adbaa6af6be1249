#include "playtest/solver.h"

#include "levels/tarrow/bottle_flip/bottle_flip.h"

namespace kk::Tarrow::Game::Level6 {
namespace {

// Once the bottle lies still, flicks it upward from its middle.
void Solve(Hand& hand) {
  const auto level = See<Level6>();
  const auto bottle = See("/Bottle");
  const auto body = bottle->Get<Rigidbody2D>();
  const bool still = length(body->Velocity()) < 0.05f && std::abs(body->AngularVelocity()) < 1;
  if (!level->isGameActive || level->isBottleRotating || !still) return hand.Wait(0.3f);
  hand.Flick(Vec2(bottle->Position()), Vec2(0, 3));
  hand.Wait(0.5f);
}

}  // namespace

KK_SOLVER("Level76", Solve);

}  // namespace kk::Tarrow::Game::Level6
