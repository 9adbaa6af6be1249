#pragma once

#include "engine/render/draw_list.h"

namespace kk {

class Camera;

// The current World as a picture of that many pixels, which should have the Screen's aspect: what
// the main camera sees, then the guides, then the overlays. A renderer that throws is a fault.
DrawList BuildFrame(int width, int height);

// What a camera sees, alone, at the size of its target texture. Throws when it has none.
DrawList BuildFrame(const Camera& camera);

}  // namespace kk
