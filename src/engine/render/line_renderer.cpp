/*
 * Turns the stored points into a strip for the pen. WorldPositions is the one place that knows
 * which space they are in; Draw measures the length it has covered at each point and turns that
 * into width, colour and sprite position. LocalBounds takes the same points back to local space.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/geometry.h"
#include "engine/render/pen.h"
#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(LineRenderer, Renderer, positions, useWorldSpace, roundCaps, widthMultiplier, widthCurve,
         colorGradient, sprite);

std::vector<Vec3> LineRenderer::WorldPositions() const {
  std::vector<Vec3> world = positions;
  if (useWorldSpace) return world;
  for (Vec3& point : world) point = object()->TransformPoint(point);
  return world;
}

Rect LineRenderer::LocalBounds() const {
  std::vector<Vec3> local = WorldPositions();
  for (Vec3& point : local) point = object()->InverseTransformPoint(point);
  return BoundsOf(local).Expanded(widthMultiplier / 2);
}

void LineRenderer::Draw(Pen& pen) const {
  std::vector<LinePoint> points;
  float length = 0;
  for (const Vec3& position : WorldPositions()) {
    if (!points.empty()) length += Distance(points.back().position, position);
    points.push_back({.position = position, .u = length});
  }
  // Written as a negation so that a NaN length also returns. Past it, dividing by `length` is
  // sound.
  if (!(length > 0 && widthMultiplier > 0)) return;

  const bool repeats = sprite && sprite->texture && sprite->texture->repeats;
  const float spriteLength =
      repeats ? widthMultiplier * sprite->bounds.width / sprite->bounds.height : length;
  for (LinePoint& point : points) {
    // `u` still holds a distance here; it becomes a sprite position only at the end of the loop.
    const float share = point.u / length;
    point.width = widthMultiplier * widthCurve.Evaluate(share);
    point.color = color * colorGradient.Evaluate(share);
    point.u /= spriteLength;
  }
  pen.SetMatrix(Mat4(1));
  pen.Line(sprite, points, roundCaps);
}

}  // namespace kk
