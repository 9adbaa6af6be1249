/*
 * Registers RubAwayFog as the playtest solver for Level66.
 */
#include "playtest/solver.h"

#include "levels/plinkora/common/solver_fog.h"

namespace kk::Plinkora {

KK_SOLVER("Level66", RubAwayFog);

}  // namespace kk::Plinkora
