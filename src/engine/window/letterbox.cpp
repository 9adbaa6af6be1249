/*
 * Fits the Screen's shape into a surface and turns surface points into Screen positions through
 * that same rectangle.
 */
#include "engine/window/letterbox.h"

#include <glm/common.hpp>

#include "engine/scene/screen.h"

namespace kk {

Rect Letterbox(Vec2 surface) {
  const float height = std::min(surface.y, surface.x / Screen::Aspect());
  // At least one pixel a side, which keeps SurfaceToScreen from dividing by zero.
  const Vec2 size = glm::max(glm::round(Vec2(height * Screen::Aspect(), height)), 1.f);
  const Vec2 corner = glm::floor((surface - size) / 2.f);
  return Rect::FromCorners(corner, corner + size);
}

Vec2 SurfaceToScreen(Vec2 point, Vec2 surface) {
  const Rect picture = Letterbox(surface);
  return (Vec2(point.x, surface.y - point.y) - picture.Min()) / picture.Size() * Screen::Size();
}

}  // namespace kk
