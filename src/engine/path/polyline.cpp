/*
 * Cuts smooth curves into straight pieces and finds points on them by distance travelled. Both
 * kinds of curve run through Smooth and differ only in the rule that places their handles. The
 * constructor adds up the length as far as each point, and PointAt searches those sums, so it
 * relies on their never decreasing.
 */
#include "engine/path/polyline.h"

#include <algorithm>

#include "engine/base/error.h"

namespace kk {
namespace {

// Where the curve's handle lies, from `anchor` toward `next`, given the anchor on the other side.
// At an end of the curve `previous` is the anchor itself.
using HandleRule = Vec3 (*)(Vec3 previous, Vec3 anchor, Vec3 next);

Vec3 BisectingHandle(Vec3 previous, Vec3 anchor, Vec3 next) {
  constexpr float kReach = 0.35f;  // of the way to the next anchor
  const Vec3 direction = Normalized(Normalized(next - anchor) + Normalized(anchor - previous));
  return anchor + direction * (Distance(anchor, next) * kReach);
}

Vec3 CatmullRomHandle(Vec3 previous, Vec3 anchor, Vec3 next) {
  // A Catmull-Rom tangent is half of `next - previous`, and a cubic Bezier's handle lies a third
  // of the tangent away, hence the sixth.
  return anchor + (next - previous) / 6.f;
}

Vec3 Cubic(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  const float s = 1 - t;
  return a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t);
}

Polyline Smooth(const std::vector<Vec3>& anchors, int resolution, HandleRule handle) {
  if (resolution < 1) Fail("a path's resolution must be at least 1, not {}", resolution);
  if (anchors.empty()) return {};

  std::vector<Vec3> points{anchors.front()};
  for (size_t i = 0; i + 1 < anchors.size(); ++i) {
    const Vec3 from = anchors[i], to = anchors[i + 1];
    const Vec3 leaving = handle(anchors[i > 0 ? i - 1 : i], from, to);
    // With the neighbours swapped, the rule points the opposite way at the shared anchor, so this
    // piece arrives in the direction in which the next one leaves.
    const Vec3 arriving = handle(anchors[std::min(i + 2, anchors.size() - 1)], to, from);
    // Step 0 would repeat the last point of the piece before. Three anchors at a resolution of 16
    // give 33 points.
    for (int step = 1; step <= resolution; ++step) {
      points.push_back(Cubic(from, leaving, arriving, to, float(step) / float(resolution)));
    }
  }
  return Polyline(std::move(points));
}

}  // namespace

Polyline::Polyline(std::vector<Vec3> points) : points_(std::move(points)) {
  for (size_t i = 0; i < points_.size(); ++i) {
    if (!IsFinite(points_[i])) Fail("a path's point is not finite");
    distances_.push_back(i == 0 ? 0 : distances_.back() + Distance(points_[i - 1], points_[i]));
  }
}

Polyline Polyline::Bezier(const std::vector<Vec3>& anchors, int resolution) {
  return Smooth(anchors, resolution, BisectingHandle);
}

Polyline Polyline::CatmullRom(const std::vector<Vec3>& anchors, int resolution) {
  return Smooth(anchors, resolution, CatmullRomHandle);
}

Vec3 Polyline::PointAt(float time) const {
  if (points_.empty()) Fail("the path has no points");
  const float distance = Clamp01(time) * Length();
  // The first point strictly farther on ends a piece that has some length, so repeated points
  // never divide by zero. With distances 0, 2, 2, 6 and a time of 0.5, the distance is 3, `next`
  // is 3 and the result lies a quarter of the way along the last piece.
  const size_t next =
      std::upper_bound(distances_.begin(), distances_.end(), distance) - distances_.begin();
  if (next == points_.size()) return points_.back();
  return Lerp(points_[next - 1], points_[next],
              InverseLerp(distances_[next - 1], distances_[next], distance));
}

}  // namespace kk
