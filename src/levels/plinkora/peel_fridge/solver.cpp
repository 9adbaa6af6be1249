/*
 * The sheets still on are read from the shared base, so either way of peeling is covered.
 */
#include "levels/plinkora/common/solver_peel.h"
#include "levels/plinkora/peel_fridge/peel_fridge.h"

namespace kk {
namespace {

void Solve(Hand& hand) {
  Plinkora::PeelFirstOf(hand, See<Plinkora::Levels::Lv34::ShineLevel>()->_meshFoldDragablesList);
}

}  // namespace

KK_SOLVER("Level35", Solve);
KK_SOLVER("Level75", Solve);

}  // namespace kk
