#pragma once

#include <string>

#include "engine/gpu/offscreen_context.h"
#include "engine/gpu/painter.h"

namespace kk::playtest {

// What stands in for the window.
class Display {
 public:
  explicit Display(Vec2 size);

  // Draws the current World, unless it looks as it last did, and waits for the picture.
  void Draw();
  void Save(const std::string& path);  // Draws it first.

 private:
  int width_, height_;
  gpu::OffscreenContext context_;
  gpu::Painter painter_;
  DrawList shown_;
};

}  // namespace kk::playtest
