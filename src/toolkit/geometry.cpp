/*
 * Wraps and clamps angles, and turns plane directions into rotations, arc points or sideways
 * offsets. The functions keep no state.
 */
#include "toolkit/geometry.h"

#include <cmath>

#include "toolkit/numbers.h"

namespace kk::QxUtils {

using QxExtensionMethods::IsInRange;

float ClampAngle(float angle, float min, float max) {
  const bool spansZero = min < 0 && 0 < max;
  if (IsInRange(angle, min, max) || !(spansZero || min > 0)) return Clamp(angle, min, max);

  // For 350 in [-30, 30] this tries -10, and for -90 in [200, 300] it tries 270. When the shifted
  // angle does not fit either, the bound nearer around the circle wins.
  const float shifted = spansZero ? angle - 360 : angle + 360;
  if (IsInRange(shifted, min, max)) return shifted;
  return std::abs(DeltaAngle(shifted, min)) < std::abs(DeltaAngle(shifted, max)) ? min : max;
}

float FullAngleTo360(float fullAngle) {
  // fmod keeps the sign of its input, so -450 leaves -90, and adding 360 gives 270.
  return std::fmod(fullAngle, 360.f) + (fullAngle < 0 ? 360 : 0);
}

Quat GetRotationFromDirection2D(Vec2 targetDirection) {
  return FromEuler({0, Degrees(std::atan2(targetDirection.x, targetDirection.y)), 0});
}

float Get2DRotationToward(Vec3 targetPos, Vec3 fromPos) {
  return AngleOf(Vec2(targetPos - fromPos)) - 90;
}

Vec3 PointOnArc(float radius, float angle) {
  const Vec2 direction = Direction(angle);
  return Vec3(direction.y, direction.x, 0) * radius;
}

std::array<Vec2, 2> CalcPerpendicularPoints2D(Vec2 startPoint, Vec2 endPoint, float width) {
  const Vec2 left = Normalized(Perpendicular(endPoint - startPoint)) * width;
  return {startPoint - left, startPoint + left};
}

}  // namespace kk::QxUtils
