#include "playtest/solver.h"

#include <algorithm>
#include <limits>

#include "levels/plinkora/bubbles/bubbles.h"

namespace kk::Plinkora::Levels::PokeBubble {
namespace {

// Bubbles that can be hit: those wholly in view.
std::vector<Ref<const Bubble>> Poppable() {
  std::vector<Ref<const Bubble>> live;
  for (const auto bubble : SeeAll<Bubble>()) {
    if (bubble->bubbleCollider->Enabled()) live.push_back(bubble);
  }
  return live;
}

// Holds a finger on the nearest bubble and chases it, so that the paw keeps batting it, then lets
// go and reaches again; a bubble that has drifted off is let go of sooner.
void Solve(Hand& hand) {
  if (hand.IsDown()) hand.Release();
  hand.WaitUntil([] { return !Poppable().empty(); }, 3);
  const auto live = Poppable();
  if (live.empty()) return;

  const Vec2 from = hand.Position();
  const auto nearest = std::ranges::min_element(live, {}, [&](Ref<const Bubble> bubble) {
    return Distance(bubble->object()->Position2D(), from);
  });
  const Ref<const Bubble> bubble = *nearest;
  const auto at = [bubble] { return bubble->object()->Position2D(); };

  hand.Press(Spot(at()));
  const float chase = hand.Chance().Range(0.8f, 1.6f);
  for (float held = 0; held < chase && bubble; held += Hand::kFrame) hand.Steer(Spot(at()));
  hand.Release();
  hand.Wait(hand.Chance().Range(0.05f, 0.2f));
}

}  // namespace

KK_SOLVER("Level58", Solve);

}  // namespace kk::Plinkora::Levels::PokeBubble
