/*
 * Makes and copies bitmaps of four bytes to a texel, stored row by row. Paste does the clipping,
 * and Crop relies on it.
 */
#include "bake/pixels.h"

#include <algorithm>
#include <glm/common.hpp>

namespace kk::bake {

Bitmap ClearBitmap(Texel size) {
  return {size.x, size.y, std::vector<uint8_t>(size_t{4} * size.x * size.y)};
}

void Paste(const Bitmap& from, Bitmap& onto, Texel at) {
  const Texel begin = glm::max(at, 0);
  const Texel end = glm::min(at + SizeOf(from), SizeOf(onto));
  // The loop copes with an overlap of no height, but one of no width would give a negative count.
  if (begin.x >= end.x) return;
  for (Texel row = begin; row.y < end.y; ++row.y) {
    std::copy_n(&from.pixels[Offset(from, row - at)], 4 * (end.x - begin.x),
                &onto.pixels[Offset(onto, row)]);
  }
}

Bitmap Crop(const Bitmap& bitmap, Texel corner, Texel size) {
  Bitmap part = ClearBitmap(size);
  // A corner of (10, 0) pastes the bitmap at (-10, 0), so its column 10 lands in column 0.
  Paste(bitmap, part, -corner);
  return part;
}

Bitmap Extruded(const Bitmap& bitmap, int margin) {
  Bitmap larger = ClearBitmap(SizeOf(bitmap) + 2 * margin);
  for (Texel at; at.y < larger.height; ++at.y) {
    for (at.x = 0; at.x < larger.width; ++at.x) {
      const Texel nearest = glm::clamp(at - margin, Texel(0), SizeOf(bitmap) - 1);
      std::copy_n(&bitmap.pixels[Offset(bitmap, nearest)], 4, &larger.pixels[Offset(larger, at)]);
    }
  }
  return larger;
}

}  // namespace kk::bake
