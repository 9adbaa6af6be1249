/*
 * Drags the pad onto its parent, the place from which CheckEnd measures it.
 */
#include "playtest/solver.h"

#include "levels/main/fever/fever.h"

namespace kk {
namespace {

void Solve(Hand& hand) {
  const auto level = See<Level4>();
  hand.DragOnto(level->pad, level->pad->object()->Parent());
}

}  // namespace

KK_SOLVER("Level4", Solve);

}  // namespace kk
