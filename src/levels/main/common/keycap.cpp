/*
 * Registers the keycap's picked flag and click event by name.
 */
#include "levels/main/common/keycap.h"

#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(Keycap, PieceFlag, IsPicked, onClick);

}  // namespace kk
