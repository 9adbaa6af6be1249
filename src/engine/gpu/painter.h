#pragma once

#include <cstddef>
#include <memory>

#include "engine/render/draw_list.h"

namespace kk::gpu {

// Draws frames with the OpenGL ES 3.0 context that is current throughout its life.
class Painter {
 public:
  Painter();
  ~Painter();

  // Draws into the bound framebuffer, which needs a depth buffer and no stencil or multisampling.
  // The picture's bottom left is at that pixel; around it the framebuffer gets the background.
  void Paint(const DrawList& list, int left = 0, int bottom = 0);

  size_t TextureBytes() const;  // what its textures hold now

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kk::gpu
