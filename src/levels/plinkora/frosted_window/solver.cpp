/*
 * Registers RubAwayFog as the playtest solver for Level2.
 */
#include "playtest/solver.h"

#include "engine/paint/paintable.h"
#include "levels/plinkora/common/fog_solver.h"

namespace kk::Plinkora {

KK_SOLVER("Level2", RubAwayFog);

}  // namespace kk::Plinkora
