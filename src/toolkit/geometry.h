// Angles, arcs and perpendiculars in the plane. Angles are in degrees.
#pragma once

#include <array>

#include "engine/base/math.h"

namespace kk::QxUtils {

// `angle` limited to [min, max], trying it a full turn away unless the range starts at 0 or lies
// wholly below it.
float ClampAngle(float angle, float min, float max);

// Wrapped into [0, 360), except that a negative number of whole turns gives 360.
float FullAngleTo360(float fullAngle);

// A turn about the y axis, for a direction on the ground plane.
Quat GetRotationFromDirection2D(Vec2 targetDirection);

// The z angle that turns the +y axis toward the target.
float Get2DRotationToward(Vec3 targetPos, Vec3 fromPos);

// `angle` runs from +y toward +x.
Vec3 PointOnArc(float radius, float angle);

// The points `width` to the right and to the left of the segment's start.
std::array<Vec2, 2> CalcPerpendicularPoints2D(Vec2 startPoint, Vec2 endPoint, float width = 1);

}  // namespace kk::QxUtils
