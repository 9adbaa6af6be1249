// Painting on a bitmap in memory. Points are in pixels from its top left.
#pragma once

#include "engine/base/color.h"
#include "engine/content/assets.h"

namespace kk {

enum class PaintBlend {
  Subtractive,  // wipes away: only the colour's alpha counts
  AlphaBlend,   // colours what is there, and leaves its alpha
};

struct PaintStroke {
  Vec2 from, to;
  Vec2 radius;         // along x and y, which differ on a stretched picture
  float hardness = 0;  // the share of the radius that gets the full strength
  PaintBlend blend = PaintBlend::Subtractive;
  Color color;
};

// Paints everything within the radius of the line. Wiping again along the same line takes nothing
// more, so a stroke looks the same however finely it is cut. `original` is the unpainted bitmap.
// Returns whether any pixel changed.
bool Paint(Bitmap& bitmap, const Bitmap& original, const PaintStroke& stroke);

// Blends `color` into every pixel. Subtracting opacities that add up to 1 clears the bitmap.
struct PaintFill {
  PaintBlend blend = PaintBlend::Subtractive;
  Color color;
  float opacity = 1;
};
bool Paint(Bitmap& bitmap, const PaintFill& fill);

// The sprite's own part of its texture, averaged down to at most `maxSize` pixels a side.
Bitmap CopyPixels(const SpriteData& sprite, int maxSize);

}  // namespace kk
