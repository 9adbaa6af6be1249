#pragma once

#include <memory>
#include <span>

#include "engine/base/color.h"
#include "engine/content/assets.h"

namespace kk::gpu {

// Tinted copies of one picture over a backdrop, in as few GL calls as it takes: the yardstick that
// the engine's drawing is measured against. It uses the current context.
class BareSprites {
 public:
  // The backdrop has the framebuffer's size. Both are drawn one texel to a pixel.
  BareSprites(const Bitmap& backdrop, const Bitmap& picture, Color tint);
  ~BareSprites();

  void Paint(std::span<const Vec2> centers);  // in pixels from the bottom left

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kk::gpu
