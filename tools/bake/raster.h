#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/content/assets.h"

namespace kk::bake {

// A self-contained piece of SVG. Its coordinates are stage pixels, y down.
struct Picture {
  Rect viewBox;  // what its percentages refer to
  std::string definitions;
  std::string body;

  // Where its shapes and strokes lie, filters aside. Has no area when there are none.
  Rect InkBounds() const;
  // Draws what is in `area`, stretched to that many pixels.
  Bitmap Draw(const Rect& area, int width, int height) const;
};

}  // namespace kk::bake
