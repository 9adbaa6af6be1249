/*
 * Draws a sprite or plain box whole, sliced, tiled or partly filled. For a partial fill,
 * FilledPart picks the outline in fractions of the image, and Draw maps it onto the box.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/pen.h"
#include "engine/scene/describe.h"

namespace kk {
namespace {

// Shapes here are in fractions of the image, from (0, 0) at its bottom left to (1, 1).

std::vector<Vec2> StraightFill(int axis, bool fromFarSide, float amount) {
  Vec2 min(0), max(1);
  if (fromFarSide) {
    min[axis] = 1 - amount;
  } else {
    max[axis] = amount;
  }
  return {min, {max.x, min.y}, max, {min.x, max.y}};
}

// Where a ray from the middle leaves the square.
Vec2 EdgePoint(float degrees) {
  const Vec2 direction = Direction(degrees);
  // Dividing by the larger component brings the ray exactly to an edge: 45 degrees gives the
  // corner (1, 1).
  return 0.5f + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

std::vector<Vec2> RadialFill(FillOrigin origin, bool clockwise, float amount) {
  // Relies on the order of FillOrigin: Bottom is -90 degrees, Right 0, Top 90 and Left 180.
  const float start = 90.f * static_cast<float>(origin) - 90;
  const float way = clockwise ? -1 : 1;
  const float sweep = 360 * amount;

  std::vector<Vec2> fan{Vec2(0.5f), EdgePoint(start)};
  // The square's corners lie 45, 135, 225 and 315 degrees from any start. An amount of 0.5 sweeps
  // 180, so it passes two of them before the end point. At a sweep of exactly 45 the end point is
  // the corner, so it is not added twice.
  for (float corner = 45; corner < sweep; corner += 90) {
    fan.push_back(EdgePoint(start + way * corner));
  }
  fan.push_back(EdgePoint(start + way * sweep));
  return fan;
}

std::vector<Vec2> FilledPart(const Image& image) {
  if (image.fillMethod == FillMethod::Radial) {
    return RadialFill(image.fillOrigin, image.fillClockwise, image.fillAmount);
  }
  const bool vertical = image.fillMethod == FillMethod::Vertical;
  const FillOrigin farSide = vertical ? FillOrigin::Top : FillOrigin::Right;
  return StraightFill(vertical, image.fillOrigin == farSide, image.fillAmount);
}

Rect Fitted(Vec2 shape, const Rect& area) {
  // The tighter side decides: a 2 by 1 shape in 100 by 100 becomes 100 by 50.
  const Vec2 room = area.Size() / shape;
  return Rect::FromCenter(area.Center(), shape * std::min(room.x, room.y));
}

}  // namespace

KK_ENUM(ImageType, Simple, Sliced, Tiled, Filled);
KK_ENUM(FillMethod, Horizontal, Vertical, Radial);
KK_ENUM(FillOrigin, Bottom, Right, Top, Left);
KK_CLASS(Image, Graphic, sprite, type, preserveAspect, fillMethod, fillOrigin, fillClockwise,
         fillAmount, SetNativeSize);

void Image::SetNativeSize() {
  if (!sprite) return;
  const Ref<RectTransform> rect = rectTransform();
  rect->anchorMax = rect->anchorMin;
  rect->size = sprite->bounds.Size() * kCanvasUnitsPerUnit;
}

void Image::Draw(Pen& pen, const Rect& area, Color tint) const {
  if (sprite && type == ImageType::Sliced)
    return pen.Sliced(sprite, area, tint, kCanvasUnitsPerUnit);
  if (sprite && type == ImageType::Tiled) return pen.Tiled(sprite, area, tint, kCanvasUnitsPerUnit);

  const Rect box = sprite && preserveAspect ? Fitted(sprite->bounds.Size(), area) : area;
  if (type != ImageType::Filled || fillAmount >= 1) return pen.Quad(sprite, box, tint);
  // Written this way round so that NaN also draws nothing.
  if (!(fillAmount > 0)) return;

  std::vector<PenVertex> corners;
  for (const Vec2 uv : FilledPart(*this)) {
    // The same fraction gives the position and the texture coordinate, so a partial fill cuts the
    // sprite off instead of squeezing it.
    corners.push_back({Vec3(box.Min() + box.Size() * uv, 0), uv, tint});
  }
  pen.Polygon(sprite, corners);
}

}  // namespace kk
