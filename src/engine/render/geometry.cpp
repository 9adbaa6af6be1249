/*
 * Bounds, convex hulls and clipping for flat shapes, each a plain function of its arguments. The
 * hull works on indices, so that callers can look up whatever else belongs to a corner.
 */
#include "engine/render/geometry.h"

#include <algorithm>
#include <tuple>

namespace kk {

Rect BoundsOf(std::span<const Vec3> points) {
  if (points.empty()) return {};
  // Starts at the first point, so that the world's origin is not drawn into the bounds.
  Rect bounds{points.front().x, points.front().y};
  for (const Vec3& point : points) bounds = bounds.Including(Vec2(point));
  return bounds;
}

std::vector<size_t> ConvexHullIndices(std::span<const Vec2> points, float tolerance) {
  // A NaN would break the ordering that the sort relies on.
  if (points.empty() || !std::ranges::all_of(points, [](Vec2 p) { return IsFinite(p); })) return {};
  struct Sorted {
    Vec2 point;
    size_t index;
  };
  std::vector<Sorted> sorted(points.size());
  for (size_t i = 0; i < points.size(); ++i) sorted[i] = {points[i], i};
  std::ranges::sort(sorted, [](const Sorted& a, const Sorted& b) {
    return std::tie(a.point.x, a.point.y, a.index) < std::tie(b.point.x, b.point.y, b.index);
  });

  std::vector<Sorted> hull;
  const auto lastStandsOut = [&](Vec2 next) {
    const Vec2 before = hull[hull.size() - 2].point, chord = next - before;
    // The cross product over the chord's length is the corner's distance from the chord. For (0,
    // 0), (1, -0.1), (2, 0) that is 0.2 / 2 = 0.1, so a tolerance of 0.2 drops the middle point
    // and 0.05 keeps it.
    return Cross(hull.back().point - before, chord) > tolerance * Length(chord);
  };
  for (int half = 0; half < 2; ++half) {  // the lower one, then the upper
    // Keeps the upper half from popping corners of the lower one.
    const size_t start = hull.size();
    for (const Sorted& next : sorted) {
      while (hull.size() >= start + 2 && !lastStandsOut(next.point)) hull.pop_back();
      hull.push_back(next);
    }
    // Each half ends where the other begins, so its last point is left to the other. A single
    // point thus gives an empty hull.
    hull.pop_back();
    std::ranges::reverse(sorted);
  }
  std::vector<size_t> indices;
  indices.reserve(hull.size());
  for (const Sorted& corner : hull) indices.push_back(corner.index);
  return indices;
}

std::vector<Vec2> ClippedTo(std::vector<Vec2> polygon, const Rect& area) {
  for (int side = 0; side < 4; ++side) {
    const auto inside = [&](Vec2 p) {
      // The distance inside one side, negative beyond it. The sides are left, bottom, right and
      // top.
      return (side < 2 ? p - area.Min() : area.Max() - p)[side % 2];
    };
    std::vector<Vec2> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
      const float a = inside(from), b = inside(to);
      if (a >= 0) kept.push_back(from);
      // Adds the crossing point: from 1 inside to 3 outside it lies a quarter of the way along. A
      // corner exactly on the side gives a product of 0 and is not added twice.
      if (a * b < 0) kept.push_back(Lerp(from, to, a / (a - b)));
    }
    polygon = std::move(kept);
  }
  return polygon;
}

}  // namespace kk
