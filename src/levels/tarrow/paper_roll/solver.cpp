#include "playtest/solver.h"

#include "levels/tarrow/paper_roll/paper_roll.h"

namespace kk::Tarrow::Game::Level5 {
namespace {

constexpr float kRollHalfHeight = 6.25f;  // world units, at its full scale
constexpr float kBelowRoll = 2;
constexpr float kPull = 28;

// Takes the paper just below the roll and flicks it down toward the bath.
void Solve(Hand& hand) {
  if (!See<Level5>()->isGameActive) return hand.Wait(0.2f);
  const auto roll = See("/Roll");
  const float below = roll->Position().y - kRollHalfHeight * roll->LocalScale().y - kBelowRoll;
  hand.Flick(Vec2(roll->Position().x, below), Vec2(0, -kPull));
  hand.Wait(0.1f);
}

}  // namespace

KK_SOLVER("Level5", Solve);

}  // namespace kk::Tarrow::Game::Level5
