// Flat geometry that several renderers need.
#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace kk {

Rect BoundsOf(std::span<const Vec3> points);  // of their x and y

// The indices of the convex hull's corners, counter-clockwise. A corner within `tolerance` of the
// line between its neighbours is left out.
std::vector<size_t> ConvexHullIndices(std::span<const Vec2> points, float tolerance);

// The part of a convex polygon that lies inside `area`.
std::vector<Vec2> ClippedTo(std::vector<Vec2> polygon, const Rect& area);

}  // namespace kk
