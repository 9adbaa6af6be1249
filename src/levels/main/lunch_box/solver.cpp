#include "levels/main/common/solver_slots.h"

namespace kk {

// A food that is out of sight is taken when it comes round.
KK_SOLVER("Level49", PlaceLoosePieces);

}  // namespace kk
