// Pictures for an artist to look at.
#pragma once

#include "bake/drawing.h"

namespace kk::bake {

// The whole view box, `width` pixels wide.
Bitmap Preview(const Drawing& drawing, int width);

// The icons as they are baked, in rows.
Bitmap PreviewIcons(const Drawing& drawing);

}  // namespace kk::bake
