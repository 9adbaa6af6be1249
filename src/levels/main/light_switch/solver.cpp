/*
 * Registers one solver, a single tap, for two levels.
 */
#include "playtest/solver.h"

namespace kk {
namespace {

void Solve(Hand& hand) { hand.Tap(See("Switch")); }

}  // namespace

KK_SOLVER("Level1", Solve);
KK_SOLVER("Level72", Solve);

}  // namespace kk
