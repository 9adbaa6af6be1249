// Plane geometry on lists of corners.
#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace kk::physics2d {

using Polygon = std::vector<Vec2>;

float SignedArea(std::span<const Vec2> polygon);  // positive when counter-clockwise
Vec2 ClosestOnSegment(Vec2 from, Vec2 to, Vec2 point);

// Cuts a simple polygon of either winding into strictly convex, counter-clockwise pieces of at
// most `maxCorners` corners. Repeated and collinear corners are dropped, so a polygon without
// area gives no piece. Throws when the outline crosses itself so badly that it cannot be cut.
std::vector<Polygon> ConvexPieces(Polygon polygon, size_t maxCorners);

}  // namespace kk::physics2d
