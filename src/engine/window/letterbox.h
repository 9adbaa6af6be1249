#pragma once

#include "engine/base/math.h"

namespace kk {

// The largest picture of the Screen's aspect that fits, centred, in a surface of that size. Both
// are in whole pixels from the bottom left.
Rect Letterbox(Vec2 surface);

// Where a point of the surface, from its top left, lies on the Screen; beyond it for the bars.
Vec2 SurfaceToScreen(Vec2 point, Vec2 surface);

}  // namespace kk
