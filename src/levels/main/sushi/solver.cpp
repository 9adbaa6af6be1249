/*
 * Has Level32 played by the shared PlaceLoosePieces solver.
 */
#include "levels/main/common/solver_slots.h"

namespace kk {

KK_SOLVER("Level32", PlaceLoosePieces);

}  // namespace kk
