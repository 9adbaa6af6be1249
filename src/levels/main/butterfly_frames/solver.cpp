/*
 * Solves Level50 with the shared PlaceLoosePieces, adding no moves of its own.
 */
#include "levels/main/common/solver_slots.h"

namespace kk {

KK_SOLVER("Level50", PlaceLoosePieces);

}  // namespace kk
