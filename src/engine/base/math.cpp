/*
 * Implements the maths helpers on top of glm. Angles go in and out in degrees, and become radians
 * only for the trigonometry. The 2D and 3D versions of a function mostly share a template, and the
 * Rect methods treat a rectangle as its lowest corner and a size.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>
#include <glm/gtc/quaternion.hpp>

namespace kk {
namespace {

constexpr float kZeroLength = 1e-5f;

template <class V>
V StepTowards(V current, V target, float maxStep) {
  const float distance = glm::length(target - current);
  // The test for 0 matters when maxStep is negative, where the division below would give NaN.
  if (distance == 0 || distance <= maxStep) return target;
  return current + (target - current) / distance * maxStep;
}

template <class V>
V UnitOrZero(V v) {
  const float length = Length(v);
  return length > kZeroLength ? v / length : V(0);
}

// Rounding leaves a hair's breadth below zero, which must read as 0 and not as 359.9999.
float WrapTurn(float degrees) { return degrees > -1e-4f && degrees < 0 ? 0 : Repeat(degrees, 360); }

}  // namespace

float InverseLerp(float from, float to, float value) {
  // The range may also run downwards: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
  // Lands on the target and never beyond it: steps of 3 from 0 to 10 give 3, 6, 9, 10.
  if (std::abs(target - current) <= maxStep) return target;
  return current + Sign(target - current) * maxStep;
}
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
  return StepTowards(current, target, maxStep);
}
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  return StepTowards(current, target, maxStep);
}

float Repeat(float value, float length) {
  // floor rounds down below zero too, so -30 in a length of 360 becomes -30 + 360 = 330.
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can yield `length` itself, which must read as 0. A length of 0 makes NaN, which fails
  // both comparisons and gives 0 as well.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 this is 20. From 10 to 350 it is 340, which becomes -20, the shorter way round.
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

// lrint follows the rounding mode, by default to the nearest even number at a half: 2.5 gives 2,
// and 3.5 gives 4.
int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

bool Approximately(float a, float b) {
  // The tolerance grows with the values, so only 0 itself is approximately 0.
  return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}
// Compares squares: 1e-10 stands for a distance of 0.00001, whatever the size of the vectors.
bool Approximately(Vec2 a, Vec2 b) { return SqrLength(a - b) < 1e-10f; }
bool Approximately(Vec3 a, Vec3 b) { return SqrLength(a - b) < 1e-10f; }
bool Approximately(Quat a, Quat b) { return glm::dot(a, b) > 0.999999f; }
bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool IsFinite(Vec3 v) { return IsFinite(Vec2(v)) && std::isfinite(v.z); }

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }
// A step from zero towards `v`, so a vector within `max` comes back unchanged.
Vec2 ClampLength(Vec2 v, float max) { return StepTowards(Vec2(0), v, max); }
Vec3 ClampLength(Vec3 v, float max) { return StepTowards(Vec3(0), v, max); }

Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

Vec2 Rotated(Vec2 v, float degrees) {
  const Vec2 axis = Direction(degrees);
  // Lays x along the turned axis and y across it: (1, 0) turned by 90 degrees gives (0, 1).
  return axis * v.x + Perpendicular(axis) * v.y;
}

float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }
float AngleBetween(Vec2 a, Vec2 b) { return std::abs(SignedAngle(a, b)); }

float SignedAngle(Vec2 from, Vec2 to) {
  if (SqrLength(from) * SqrLength(to) < 1e-30f) return 0;
  const float cross = Cross(from, to);
  // The angle is measured with a cross product made positive, so it lies in 0 to 180, and the sign
  // comes back afterwards. From (1, 0) to (0, -1) it is 90 times -1.
  return Sign(cross) * AngleOf({Dot(from, to), std::abs(cross)});
}

Quat FromEuler(Vec3 degrees) {
  // The rightmost turn applies first: z, then x, then y. ToEuler relies on this order.
  return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * RotationZ(degrees.z);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // glm indexes the column first, so this is the y of the turned z axis, which is minus the sine
  // of the x angle. Rounding can push it just past 1, where asin would give NaN.
  const double sinX = Clamp(-m[2][1], -1, 1);
  glm::dvec3 radians(std::asin(sinX), 0, 0);
  if (std::abs(sinX) < 0.9999999) {
    radians.y = std::atan2(m[2][0], m[2][2]);
    radians.z = std::atan2(m[0][1], m[1][1]);
  } else {  // Looking straight up or down, y and z turn about the same axis.
    // z stays 0, and y takes the whole turn.
    radians.y = std::atan2(-m[0][2], m[0][0]);
  }
  const Vec3 degrees(glm::degrees(radians));
  return {WrapTurn(degrees.x), WrapTurn(degrees.y), WrapTurn(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(Radians(degrees), Normalized(axis));
}
Quat RotationZ(float degrees) { return AngleAxis(degrees, {0, 0, 1}); }
Quat Inverse(Quat rotation) { return glm::inverse(rotation); }
Quat Slerp(Quat from, Quat to, float t) { return glm::slerp(from, to, Clamp01(t)); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 m = glm::mat4_cast(rotation);
  // Scaling the columns scales a point before it is turned, and the position in the last column
  // moves it at the end.
  for (int axis = 0; axis < 3; ++axis) m[axis] *= scale[axis];
  m[3] = Vec4(position, 1);
  return m;
}

// Moves noise of about -1 to 1 into 0 to 1. At whole coordinates the noise is 0 and the result
// 0.5.
float PerlinNoise(float x, float y) { return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y))); }

bool Rect::Contains(Vec2 point) const {
  // The far edges are left out, so a point on the border of two adjoining rectangles is in only
  // one.
  return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
  return other.Max().x > x && other.x < Max().x && other.Max().y > y && other.y < Max().y;
}

Vec2 Rect::Clamp(Vec2 point) const {
  // Unlike Contains, this includes the far edges. Without kk:: the name would mean this method.
  return {kk::Clamp(point.x, x, x + width), kk::Clamp(point.y, y, y + height)};
}

Rect Rect::Including(Vec2 point) const {
  return FromCorners(glm::min(Min(), point), glm::max(Max(), point));
}

Rect Rect::Expanded(float margin) const { return FromCorners(Min() - margin, Max() + margin); }

Rect Rect::Transformed(const Mat4& matrix) const {
  const auto corner = [&](float u, float v) {
    return Vec2(TransformPoint(matrix, {x + u * width, y + v * height, 0}));
  };
  // Starts with an empty rectangle at one corner and grows it over the other three. The result is
  // the upright box around the shape: a unit square turned by 45 degrees gives one about 1.41
  // wide.
  const Rect first = FromCenter(corner(0, 0), {0, 0});
  return first.Including(corner(1, 0)).Including(corner(0, 1)).Including(corner(1, 1));
}

}  // namespace kk
