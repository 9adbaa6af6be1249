#include "playtest/solver.h"

#include "engine/physics2d/collider.h"
#include "levels/main/match/match.h"

namespace kk {
namespace {

// Strikes the match across the strip until it lights, and holds its head to the torch.
void Solve(Hand& hand) {
  const auto level = See<Level33>();
  const auto match = level->match;
  const auto head = level->matchFire;
  if (level->IsBlock || !match->Get<Collider2D>()->Enabled()) return hand.Wait(0.2f);

  const auto strip = See("/Box/Strip");
  const Vec2 across = strip->Position2D();
  if (!hand.Grab(match)) return;
  for (int pass = 0; !head->IsFired && pass < 2 * head->countTriggerToFire; ++pass) {
    hand.Carry(head, across + Vec2(0.4f * (pass % 3 - 1), pass % 2 == 0 ? 0.6f : -0.6f));
  }
  if (head->IsFired) {
    hand.Carry(head, level->fire, Hand::kTopSpeed);
    hand.WaitUntil([&] { return level->IsBlock || !head->IsFired; }, 3);
  }
  hand.Release();
  hand.Wait(0.6f);
}

}  // namespace

KK_SOLVER("Level33", Solve);

}  // namespace kk
