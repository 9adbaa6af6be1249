#include "levels/main/common/solver_slots.h"

namespace kk {

// A placed part takes no more presses, and one still on the table may lie under another: the
// hand finds a part of it that shows.
KK_SOLVER("Level53", PlaceLoosePieces);

}  // namespace kk
