// Reads an SVG file as docs/art-and-sound.md describes it. Nothing is drawn here.
#pragma once

#include <optional>

#include "bake/raster.h"
#include "bake/xml.h"

namespace kk::bake {

// Relates stage pixels (y down) to the world (y up).
struct Stage {
  float unit = 100;  // pixels
  Vec2 origin;

  Vec2 ToWorld(Vec2 pixel) const { return Vec2(pixel.x - origin.x, origin.y - pixel.y) / unit; }
};

// All that one sprite is made from. Lengths are in stage pixels.
struct SpriteSource {
  std::string name;
  Place place;
  Picture picture;  // the sprite alone, with only the definitions that it uses
  Stage stage;
  float resolution = 1;
  std::optional<Vec2> pivot;  // its centre, if none
  std::optional<Rect> tile;
  Vec4 border;
  bool icon = false;

  // Equal for sources that make the same sprite.
  std::string Fingerprint() const;
};

struct MarkSource {
  std::string name;
  Place place;
  Mark mark;
};

struct Drawing {
  Picture whole;
  std::vector<SpriteSource> sprites, icons;
  std::vector<MarkSource> marks;

  // `common` holds the documents whose styles and definitions it may use, the nearest first.
  static Drawing Read(const Element& svg, const std::vector<const Element*>& common);
};

}  // namespace kk::bake
