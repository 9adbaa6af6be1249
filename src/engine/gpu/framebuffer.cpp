#include "engine/gpu/framebuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace kk::gpu {

void Finish() { glFinish(); }

Bitmap ReadPixels(int width, int height) {
  const size_t stride = size_t{4} * width;
  Bitmap bitmap{width, height, std::vector<uint8_t>(stride * height)};
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());

  const auto row = [&](int y) { return bitmap.pixels.begin() + y * stride; };
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
  return bitmap;
}

}  // namespace kk::gpu
