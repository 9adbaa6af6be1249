// Lines, segments, rectangles and angles in 2D.
#pragma once

#include <array>
#include <optional>

#include "engine/base/curve.h"
#include "engine/base/math.h"

namespace kk {

// A line is a point on it and a direction of length 1.
namespace GeometryUtilities {

// Of a rectangle around the origin, counter-clockwise from the bottom left.
std::array<Vec2, 4> Corners(Vec2 size);

// The first two points at which a segment meets the edges of a rectangle around the origin, tried
// in the order bottom, right, top, left. A corner counts for both its edges.
std::optional<std::array<Vec2, 2>> CalculateIntersections(Vec2 size, Vec2 lineStart, Vec2 lineEnd);

// End points count. Segments that overlap meet in the middle of the overlap. A miss gives (0, 0).
bool IntersectLineSegments2D(Vec2 p1start, Vec2 p1end, Vec2 p2start, Vec2 p2end,
                             Vec2& intersection);

Vec2 CalculateMirroredPoint(Vec2 pointToMirror, Vec2 lineAnchor, Vec2 lineDirectionNorm);
float CalculateDistanceFromPointToLine(Vec2 point, Vec2 linePivot, Vec2 directionNorm);
Vec2 CalculateProjectFromPointToLine(Vec2 point, Vec2 linePivot, Vec2 directionNorm);

// `distanceProjected` is signed: from the pivot, along the direction.
void ProjectFromPointToLine(Vec2 point, Vec2 linePivot, Vec2 directionNorm, float& distanceToLine,
                            float& distanceProjected, Vec2& projectedPoint);

}  // namespace GeometryUtilities

namespace MathExtension {

inline Vec2 GetPerpendicular(Vec2 v) { return {v.y, -v.x}; }  // a quarter turn clockwise
float SignedAngleFromRightVector(Vec2 vector2);               // its direction, in [0, 360]
float ShortestAngleFromRightVector(Vec2 vector2);             // 360 less its angle to +y

// Takes `val` modulo the range's length, counts that from the range's lower end, and clamps it.
float ModularClamp(float val, float min, float max, float rangemin, float rangemax);

}  // namespace MathExtension

namespace RectExtension {

float ClampX(const Rect& rect, float value);
float ClampY(const Rect& rect, float value);
Vec2 Clamp(const Rect& rect, Vec2 value);
Vec3 Clamp(const Rect& rect, Vec3 value);         // keeps z
Vec2 ClampOutside(const Rect& rect, Vec2 value);  // each axis out to its nearer side

// Both are false on an edge.
bool IsContain(const Rect& rect, Vec2 position);
bool IsNotContain(const Rect& rect, Vec2 position);

Vec2 GetRandomInside(const Rect& rect);
Vec2 Repeat(const Rect& rect, Vec2 value);  // wrapped into it
void DrawGizmo(const Rect& rect, Color color);

}  // namespace RectExtension

namespace AnimationCurveExtension {

inline int EvaluateInt(const Curve& animationCurve, float time) {
  return RoundToInt(animationCurve.Evaluate(time));
}

}  // namespace AnimationCurveExtension

// The points p in space for which Dot(normal, p) + distance is 0.
struct WorldPlane {
  Vec3 normal{0};  // of length 1
  float distance = 0;
};

}  // namespace kk
