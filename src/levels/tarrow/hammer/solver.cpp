#include "playtest/solver.h"

#include <cmath>

#include "levels/tarrow/hammer/hammer.h"

namespace kk::Tarrow::Game::Level3 {
namespace {

constexpr float kLiftTo = 1.8f;  // world y, below the top buttons
constexpr float kHeadLeft = 0.85f;
constexpr Vec2 kSmallAside{-2, -3.2f};  // over the bench, left of the block
constexpr float kOnTheBench = -2;       // below this a hammer is down by the screw, not on its hook

bool Falling(const Ref<const Object>& hammer) {
  return std::abs(hammer->Get<Rigidbody2D>()->Velocity().y) > 0.1f;
}

// Lifts the hammer by its head and lets it go where its own position is `to`.
void Carry(Hand& hand, const Ref<const Object>& hammer, Vec2 to) {
  if (!hand.Grab(hammer->Find("Rectangle"))) return hand.Wait(0.2f);
  hand.MoveBy(to - Vec2(hammer->Position()));
  hand.Wait(0.1f);
  hand.Release();
  hand.Wait(1.2f);
}

// Clears the little hammer off the screw, for a blow on a hammer that rests there only nudges
// the screw. Then lifts the big hammer high over the screw's head and lets it fall.
void Solve(Hand& hand) {
  const auto big = See("/HammerBig");
  const auto small = See("/HammerSmall");
  const float screwX = See("/Screw")->Position().x;
  if (Falling(big) || Falling(small)) return hand.Wait(0.2f);
  if (small->Position().y < kOnTheBench &&
      std::abs(small->Position().x - kHeadLeft - screwX) < 1.2f)
    return Carry(hand, small, kSmallAside);
  Carry(hand, big, {screwX + kHeadLeft, kLiftTo});
}

}  // namespace

KK_SOLVER("Level3", Solve);

}  // namespace kk::Tarrow::Game::Level3
