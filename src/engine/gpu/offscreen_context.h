#pragma once

#include <memory>

#include "engine/render/draw_list.h"

namespace kk::gpu {

// An OpenGL ES 3.0 context with a framebuffer, which needs no display. It is current on its
// thread while it lives.
class OffscreenContext {
 public:
  OffscreenContext(int width, int height);  // Throws when there is no driver.
  ~OffscreenContext();

  void Finish() const;  // waits until all that was asked for is drawn
  Bitmap ReadPixels() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// One frame as a picture, drawn in a context of its own: any current one is left alone. For
// repeated use, keep an OffscreenContext and a Painter.
Bitmap Capture(const DrawList& list);

}  // namespace kk::gpu
