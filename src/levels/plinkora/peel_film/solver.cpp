/*
 * One routine plays both levels, since it finds the running level through their shared base class.
 */
#include "levels/plinkora/common/solver_peel.h"
#include "levels/plinkora/peel_film/peel_film.h"

namespace kk {
namespace {

void Solve(Hand& hand) {
  Plinkora::PeelFirstOf(hand, See<Plinkora::Levels::PeelFilmLevel>()->meshFoldDragable);
}

}  // namespace

KK_SOLVER("Level10", Solve);
KK_SOLVER("Level74", Solve);

}  // namespace kk
