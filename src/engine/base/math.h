// Vectors, rotations and the small functions that game code leans on. Angles are in degrees,
// counter-clockwise from +x. The world is x right, y up, z away from the viewer.
#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace kk {

using Vec2 = glm::vec2;  // Vec2(v3) drops z; Vec3(v2, z) adds it.
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

// The lower bound is tested first, so it wins when the bounds cross.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
constexpr float Sign(float value) { return value < 0 ? -1 : 1; }  // 1 for zero

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float Lerp(float from, float to, float t) { return Lerp<float>(from, to, t); }
// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);

// Steps toward `target` by at most `maxStep`, and lands on it exactly.
float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

float Repeat(float value, float length);  // wrapped into [0, length)
float DeltaAngle(float from, float to);   // the shorter turn, in (-180, 180]
int RoundToInt(float value);              // Halves go to the even neighbour.

bool Approximately(float a, float b);
bool Approximately(Vec2 a, Vec2 b);  // squared distance below 1e-10
bool Approximately(Vec3 a, Vec3 b);
bool Approximately(Quat a, Quat b);  // dot product above 0.999999
bool IsFinite(Vec2 v);
bool IsFinite(Vec3 v);

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float SqrLength(Vec2 v) { return glm::dot(v, v); }
inline float SqrLength(Vec3 v) { return glm::dot(v, v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline float Distance(Vec3 a, Vec3 b) { return Length(b - a); }
inline float Distance2D(Vec3 a, Vec3 b) { return Length(Vec2(b - a)); }
inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }  // a quarter turn counter-clockwise

// Zero for a vector no longer than 1e-5.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float max);
Vec3 ClampLength(Vec3 v, float max);

Vec2 Direction(float degrees);
Vec2 Rotated(Vec2 v, float degrees);
float AngleOf(Vec2 v);               // in (-180, 180]
float AngleBetween(Vec2 a, Vec2 b);  // in [0, 180]; 0 when either is zero
float SignedAngle(Vec2 from, Vec2 to);

// Euler angles turn about z, then x, then y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);  // each in [0, 360)
Quat AngleAxis(float degrees, Vec3 axis);
Quat RotationZ(float degrees);
Quat Inverse(Quat rotation);
Quat Slerp(Quat from, Quat to, float t);

inline Vec3 TransformPoint(const Mat4& m, Vec3 point) { return Vec3(m * Vec4(point, 1)); }
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

// Smooth noise in [0, 1]; the same in every run.
float PerlinNoise(float x, float y);

// An upright rectangle: its lowest corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }
  static Rect FromCenter(Vec2 center, Vec2 size) {
    return FromCorners(center - size / 2.f, center + size / 2.f);
  }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() / 2.f; }

  bool Contains(Vec2 point) const;  // the lower edges included, the upper ones not
  bool Overlaps(const Rect& other) const;
  Vec2 Clamp(Vec2 point) const;
  Rect Including(Vec2 point) const;
  Rect Expanded(float margin) const;           // on every side
  Rect Transformed(const Mat4& matrix) const;  // the bounds of its four corners

  bool operator==(const Rect&) const = default;
};

}  // namespace kk
