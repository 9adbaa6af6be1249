/*
 * Builds a smooth line through anchors and draws a tiled band along it. The line is cached in the
 * space of the path's object and carried into the world when asked for, so moving that object
 * leaves the cache valid. The band takes its bounds and its picture from the same world line,
 * which lets it follow a path on another object.
 */
#include "engine/path/path_creator.h"

#include "engine/render/pen.h"
#include "engine/scene/describe.h"

namespace kk {
namespace {

std::vector<Vec3> InWorld(const Object& object, std::vector<Vec3> points) {
  for (Vec3& point : points) point = object.TransformPoint(point);
  return points;
}

}  // namespace

KK_CLASS(PathCreator, Component, anchors);
KK_CLASS(RoadMeshCreator, Renderer, path, width, sprite, outlineWidth, outlineColor);

std::vector<Vec3> PathCreator::WorldAnchors() const { return InWorld(*object(), anchors); }

void PathCreator::SetWorldAnchors(const std::vector<Vec3>& points) {
  anchors = points;
  for (Vec3& anchor : anchors) anchor = object()->InverseTransformPoint(anchor);
}

Vec3 PathCreator::PointAtTime(float time) const {
  return object()->TransformPoint(LocalLine().PointAt(time));
}

const Polyline& PathCreator::LocalLine() const {
  // The anchors are public and change without notice, so only a comparison by value can tell that
  // the line is out of date.
  if (anchors != lineAnchors_) {
    line_ = Polyline::Bezier(anchors);
    lineAnchors_ = anchors;
  }
  return line_;
}

Polyline RoadMeshCreator::WorldLine() const {
  const Ref<PathCreator> followed = path ? path : Get<PathCreator>();
  return Polyline(InWorld(*followed->object(), followed->LocalLine().Points()));
}

Rect RoadMeshCreator::LocalBounds() const {
  const Polyline line = WorldLine();
  std::optional<Rect> bounds;
  for (const Vec3& world : line.Points()) {
    const Vec2 point(object()->InverseTransformPoint(world));
    bounds = bounds.value_or(Rect{point.x, point.y}).Including(point);
  }
  return bounds.value_or(Rect{}).Expanded(width / 2 + outlineWidth);
}

void RoadMeshCreator::Draw(Pen& pen) const {
  const Polyline line = WorldLine();
  // A 64 by 32 sprite on a band 0.4 wide gives tiles 0.8 long, so a point 2 units along lies 2.5
  // tiles in.
  const float tileLength = sprite ? width * sprite->bounds.width / sprite->bounds.height : 1;
  const auto band = [&](const Sprite& picture, float bandWidth, Color tint) {
    std::vector<LinePoint> points;
    for (size_t i = 0; i < line.Points().size(); ++i) {
      points.push_back({line.Points()[i], bandWidth, tint, line.DistanceTo(i) / tileLength});
    }
    pen.Line(picture, points);
  };

  if (width <= 0) return;
  // The points are already in the world; the object's own matrix would move them twice.
  pen.SetMatrix(Mat4(1));
  if (outlineWidth > 0) {
    band(nullptr, width + 2 * outlineWidth, outlineColor.WithAlpha(outlineColor.a * color.a));
  }
  band(sprite, width, color);
}

}  // namespace kk
