/*
 * Registers the shared solver for loose pieces under this level's name.
 */
#include "levels/main/common/solver_slots.h"

namespace kk {

KK_SOLVER("Level37", PlaceLoosePieces);

}  // namespace kk
