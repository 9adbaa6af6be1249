#pragma once

#include "engine/base/math.h"

namespace kk {

// The screen as game code sees it: always 1080 pixels wide, with its origin at the bottom left.
struct Screen {
  static constexpr float kWidth = 1080;
  static constexpr float kNarrowest = 9.f / 21;
  static constexpr float kWidest = 3.f / 4;

  static float Width() { return kWidth; }
  static float Height();
  static Vec2 Size() { return {Width(), Height()}; }
  static float Aspect();  // width / height

  // Clamped to the range above. It takes effect when a scene is next loaded alone, or at once
  // when none is loaded.
  static void RequestAspect(float aspect);
};

}  // namespace kk
