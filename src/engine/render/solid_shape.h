#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace kk {

class Pen;

// Cylinders and capsules stand along y. A plane lies in x and z, and faces up.
enum class SolidShape { Box, Sphere, Cylinder, Capsule, Plane };

struct SurfacePoint {
  Vec3 position, normal;
};

struct SolidSurface {
  std::vector<SurfacePoint> points;
  std::vector<uint32_t> triangles;  // clockwise from outside
};

// The shape that fills a box of `size` around the origin, with edges of that radius.
SolidSurface SurfaceOf(SolidShape shape, Vec3 size, float rounding);

// The indices of the points that outline a convex body, as the pen sees it. Empty when the body
// reaches behind the viewer.
std::vector<size_t> Silhouette(const Pen& pen, std::span<const Vec3> points);

}  // namespace kk
