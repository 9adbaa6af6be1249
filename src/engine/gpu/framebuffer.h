// The framebuffer of the current context, whether that is a window's or an offscreen one.
#pragma once

#include "engine/content/assets.h"

namespace kk::gpu {

void Finish();  // waits until all that was asked for is drawn
Bitmap ReadPixels(int width, int height);

}  // namespace kk::gpu
