// Every shape is a ball whose eight octants are pushed apart.
#include "engine/render/solid_shape.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/render/geometry.h"
#include "engine/render/pen.h"

namespace kk {
namespace {

constexpr int kEdgeSteps = 3, kCurveSteps = 8;  // in a quarter turn
constexpr float kSilhouetteTolerance = 0.1f;    // pixels

// A point's `direction` shapes the rounded part; its `quadrant` tells which way the flat part is
// pushed.
struct ArcPoint {
  Vec2 direction;
  Vec2 quadrant;  // 1 or -1 on each axis
};

// Counter-clockwise quarter turns; each has its own first and last point.
std::vector<ArcPoint> Arc(float start, int quarters, int steps) {
  std::vector<ArcPoint> arc;
  for (int quarter = 0; quarter < quarters; ++quarter) {
    const float from = start + 90 * quarter;
    for (int step = 0; step <= steps; ++step) {
      // The signs come from the middle of the quarter, since at its ends one component is zero and
      // has no side. Neighbouring quarters thus repeat a direction with different signs, and the
      // gap between the two copies becomes a flat side.
      arc.push_back({Direction(from + 90.f * step / steps), glm::sign(Direction(from + 45))});
    }
  }
  return arc;
}

// Joins rings of `count` points from the bottom up, and closes the first and the last.
std::vector<uint32_t> Stitch(uint32_t rings, uint32_t count) {
  std::vector<uint32_t> triangles;
  for (uint32_t low = 0; low + count < rings * count; ++low) {
    // Wraps within the ring: with a `count` of 4, point 7 is followed by 4, not by 8.
    const uint32_t next = low / count * count + (low + 1) % count;
    triangles.insert(triangles.end(), {low, low + count, next + count, low, next + count, next});
  }
  const uint32_t top = (rings - 1) * count;
  for (uint32_t i = 1; i + 1 < count; ++i) {
    // The top fan runs the other way round, so that both caps wind alike as seen from outside.
    triangles.insert(triangles.end(), {0, i, i + 1, top, top + i + 1, top + i});
  }
  return triangles;
}

}  // namespace

SolidSurface SurfaceOf(SolidShape shape, Vec3 size, float rounding) {
  Vec3 half = glm::abs(size) / 2.f;
  if (shape == SolidShape::Plane) half.y = 0;
  const bool boxy = shape == SolidShape::Box || shape == SolidShape::Plane;
  const bool ball = shape == SolidShape::Sphere || shape == SolidShape::Capsule;

  // No more than the smallest half, or `core` would turn negative: a 2 by 1 by 4 box with a
  // rounding of 0.8 gets a radius of 0.5. A plane's is 0.
  Vec3 radii(Clamp(rounding, 0, std::min({half.x, half.y, half.z})));
  if (ball) radii = half;
  // A 1 by 3 by 1 capsule has a `radii.y` of 0.5 and a `core.y` of 1, which leaves round ends on a
  // straight middle.
  if (shape == SolidShape::Capsule) radii.y = std::min(half.x, half.y);
  const Vec3 core = half - radii;

  const auto rings = Arc(-90, 2, ball ? kCurveSteps : kEdgeSteps);
  const auto around = Arc(0, 4, boxy ? kEdgeSteps : kCurveSteps);
  SolidSurface surface{{}, Stitch(rings.size(), around.size())};
  for (const ArcPoint& ring : rings) {
    for (const ArcPoint& turn : around) {
      const Vec2 out = turn.direction * ring.direction.x;
      // Pushing by quadrant gives a core with square corners, pushing by direction a round one.
      const Vec2 push = boxy ? turn.quadrant : turn.direction;
      const Vec3 normal(out.x, ring.direction.y, out.y);
      surface.points.push_back(
          {core * Vec3(push.x, ring.quadrant.y, push.y) + radii * normal, normal});
    }
  }
  return surface;
}

std::vector<size_t> Silhouette(const Pen& pen, std::span<const Vec3> points) {
  std::vector<Vec2> pixels;
  for (const Vec3& point : points) {
    const DrawVertex vertex = pen.Project({point});
    // A point level with the viewer or behind has no pixel, so the whole outline is given up.
    if (vertex.position.w <= 0) return {};
    pixels.push_back(pen.PixelOf(vertex));
  }
  // There is one pixel for each point, so the hull's indices hold for `points` too.
  return ConvexHullIndices(pixels, kSilhouetteTolerance);
}

}  // namespace kk
