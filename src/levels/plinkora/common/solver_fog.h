// How a player wipes a fogged pane: all over once, then wherever some is still seen.
#pragma once

#include <algorithm>

#include "engine/paint/paintable.h"
#include "playtest/solver.h"

namespace kk::Plinkora {

inline void RubAwayFog(Hand& hand) {
  constexpr float kStroke = 0.9f;  // between two rows, under a brush of a finger's width
  constexpr float kPatch = 1.8f;   // how far around a spot left over is wiped again
  std::vector<Vec2> left;
  int total = 0;
  for (const auto counter : SeeAll<ChannelCounter>()) {
    const auto points = counter->RemainingPoints();
    left.insert(left.end(), points.begin(), points.end());
    total += counter->Total();
  }
  if (left.empty()) return hand.Wait(0.2f);

  // Much of it left: the whole of it. Otherwise the first patch from the top.
  const Vec2 first = left.front();
  const bool whole = 2 * left.size() > static_cast<size_t>(total);
  Vec2 low = first, high = first;
  for (const Vec2 point : left) {
    if (!whole && Distance(point, first) > kPatch) continue;
    low = glm::min(low, point), high = glm::max(high, point);
  }
  hand.Rub(Rect::FromCorners(low - 0.2f, high + 0.2f), kStroke);
  hand.Wait(hand.Chance().Range(0.1f, 0.4f));
}

}  // namespace kk::Plinkora
