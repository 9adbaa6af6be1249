#include "playtest/solver.h"

#include <algorithm>

#include "levels/main/cat_stamps/cat_stamps.h"

namespace kk {
namespace {

// Carries each loose stamp onto its place, where it snaps.
void Solve(Hand& hand) {
  const auto level = See<Level51>();
  for (int i = 0; i < std::ssize(level->objectTarget); ++i) {
    if (std::ranges::find(level->listTarget, i) != level->listTarget.end()) continue;
    const Ref<const Object> stamp = level->objectTarget[i];
    hand.DragOnto(stamp, stamp->Parent());
  }
}

}  // namespace

KK_SOLVER("Level51", Solve);

}  // namespace kk
