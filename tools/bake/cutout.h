#pragma once

#include "bake/drawing.h"

namespace kk::bake {

// A sprite drawn and measured, but not yet given its place in a texture.
struct Cutout {
  Bitmap bitmap;
  SpriteData data;
};

// Throws when the sprite is blank or too large.
Cutout CutOut(const SpriteSource& source);

}  // namespace kk::bake
