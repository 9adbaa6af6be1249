#pragma once

#include <vector>

#include "engine/base/math.h"

namespace kk {

// A line through points, measured so that it can be travelled at an even speed.
class Polyline {
 public:
  Polyline() = default;
  explicit Polyline(std::vector<Vec3> points);

  // Smooth open curves through every anchor, cut into `resolution` pieces from one to the next.
  // The Bezier's handles are placed so that it never loops between unevenly spaced anchors.
  static Polyline Bezier(const std::vector<Vec3>& anchors, int resolution = 16);
  static Polyline CatmullRom(const std::vector<Vec3>& anchors, int resolution = 10);

  const std::vector<Vec3>& Points() const { return points_; }
  float Length() const { return distances_.empty() ? 0 : distances_.back(); }
  float DistanceTo(size_t point) const { return distances_.at(point); }

  // `time` is the share of the length travelled, held at the ends. Throws without points.
  Vec3 PointAt(float time) const;

 private:
  std::vector<Vec3> points_;
  std::vector<float> distances_;  // from the start, for each point
};

}  // namespace kk
