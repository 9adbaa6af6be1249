/*
 * Solves "Level57" with the shared routine for loose pieces.
 */
#include "levels/main/common/solver_slots.h"

namespace kk {

KK_SOLVER("Level57", PlaceLoosePieces);

}  // namespace kk
