// What the bake makes of art and sound. Assets are immutable and shared; a null one is "none".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace kk {

// RGBA with premultiplied alpha, four bytes a pixel, the top row first.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

// A picture that can be drawn. Its pixels are fetched only when something needs them, so game
// logic pays nothing for art.
struct Texture {
  int width = 0, height = 0;
  std::function<std::shared_ptr<const Bitmap>()> pixels;
  bool repeats = false;   // wraps at its edges, for patterns
  uint32_t revision = 0;  // Whoever changes the pixels raises it.
};

struct SpriteData {
  std::string name;
  std::shared_ptr<const Texture> texture;
  Rect uv;       // its part of the texture, in [0, 1] from the top left
  Rect bounds;   // the quad, in world units from the pivot
  Vec2 drawnAt;  // the world position of the pivot in the drawing
  Vec4 border;   // left, bottom, right, top: the world units that slicing leaves unstretched
  // One simple counter-clockwise polygon for each island, in world units from the pivot.
  std::vector<std::vector<Vec2>> outline;
  bool opaque = false;  // no pixel needs blending
};
using Sprite = std::shared_ptr<const SpriteData>;

// An invisible shape in a drawing, in world coordinates: a spot, an area or a line.
struct Mark {
  Rect bounds;
  std::vector<Vec2> points;  // a polygon's or polyline's corners; otherwise those of `bounds`
};

struct ClipData {
  std::string name;
  float length = 0;  // seconds
  std::string file;  // Ogg Vorbis
};
using AudioClip = std::shared_ptr<const ClipData>;

}  // namespace kk
