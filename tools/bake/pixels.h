#pragma once

#include <glm/vec2.hpp>

#include "engine/content/assets.h"

namespace kk::bake {

using Texel = glm::ivec2;  // from the top left

inline Texel SizeOf(const Bitmap& bitmap) { return {bitmap.width, bitmap.height}; }

inline size_t Offset(const Bitmap& bitmap, Texel at) {
  return (static_cast<size_t>(at.y) * bitmap.width + at.x) * 4;
}

inline uint8_t Alpha(const Bitmap& bitmap, Texel at) {
  return bitmap.pixels[Offset(bitmap, at) + 3];
}

Bitmap ClearBitmap(Texel size);

// Copies `from` with its corner at `at`, as far as it fits.
void Paste(const Bitmap& from, Bitmap& onto, Texel at);

// Where the part reaches outside the bitmap, it is clear.
Bitmap Crop(const Bitmap& bitmap, Texel corner, Texel size);

// Larger by `margin` on every side, where it repeats the nearest edge.
Bitmap Extruded(const Bitmap& bitmap, int margin);

}  // namespace kk::bake
