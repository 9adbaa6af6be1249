// What a canvas shows. Drawing and hit testing both read it, so that they cannot disagree.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace kk::ui {

// A graphic, with what the objects above it make of it.
struct Appearance {
  const Graphic* graphic = nullptr;
  Rect area;                 // local
  Color shade;               // multiplies its colour
  Mat4 push{1};              // in the world: how a held button shrinks it
  std::optional<Rect> clip;  // in the world
  bool takesPresses = false;
};

// Back to front. Whatever is wholly clipped is left out.
std::vector<Appearance> Appearances(const Canvas& canvas);

}  // namespace kk::ui
