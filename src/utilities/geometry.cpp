/*
 * The segment tests rest on one helper, which finds how far along the first segment the second one
 * meets it. The functions on points and lines rest on a projection by dot product, which is right
 * only for a direction of length 1. The angle and rectangle helpers wrap and clamp values, mostly
 * one axis at a time. Nothing is stored between calls here.
 */
#include "utilities/geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/render/guides.h"

namespace kk {

namespace GeometryUtilities {
namespace {

// Exact on purpose: segments that are all but parallel still cross.
bool ApproximateZero(float value) { return value == 0; }
bool IsFraction(float value) { return value >= 0 && value <= 1; }

// The fraction of `r` at which it meets `s`, which begins at `offset` from the start of `r`.
std::optional<float> MeetingFraction(Vec2 r, Vec2 s, Vec2 offset) {
  // Solves r * t = offset + s * u by cross products, and both fractions must lie in [0, 1]. For r
  // = (4, 0), s = (0, 2) and offset = (1, -1) the turn is 8, t is 2 / 8 = 0.25 and u is 4 / 8 =
  // 0.5.
  if (const float turn = Cross(r, s); !ApproximateZero(turn)) {
    const float t = Cross(offset, s) / turn;
    if (!IsFraction(t) || !IsFraction(Cross(offset, r) / turn)) return std::nullopt;
    return t;
  }
  // Parallel from here on. An offset that leaves the line of `r` means two separate lines, and an
  // `r` of length 0 can't be divided by.
  if (!ApproximateZero(Cross(offset, r)) || ApproximateZero(Dot(r, r))) return std::nullopt;

  const float start = Dot(offset, r) / Dot(r, r);
  // Both ends of `s` as fractions of `r`, sorted because `s` may run backwards. For r = (4, 0), s
  // = (4, 0) and offset = (2, 0) they are 0.5 and 1.5; cut to 0.5 and 1, they give the middle
  // 0.75.
  const auto [low, high] = std::minmax({start, start + Dot(s, r) / Dot(r, r)});
  if (low > 1 || high < 0) return std::nullopt;
  return Lerp(Clamp01(low), Clamp01(high), 0.5f);
}

}  // namespace

std::array<Vec2, 4> Corners(Vec2 size) {
  const Vec2 half = size / 2.f;
  return {-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)};
}

std::optional<std::array<Vec2, 2>> CalculateIntersections(Vec2 size, Vec2 lineStart, Vec2 lineEnd) {
  const auto corners = Corners(size);
  std::array<Vec2, 2> hits;
  size_t count = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 edgeEnd = corners[(i + 1) % corners.size()];
    // A miss writes (0, 0) to the slot, but the count stays, so the next hit overwrites it.
    // Returning at two hits keeps the index in range.
    if (IntersectLineSegments2D(lineStart, lineEnd, corners[i], edgeEnd, hits[count])) ++count;
    if (count == hits.size()) return hits;
  }
  return std::nullopt;
}

bool IntersectLineSegments2D(Vec2 p1start, Vec2 p1end, Vec2 p2start, Vec2 p2end,
                             Vec2& intersection) {
  const auto t = MeetingFraction(p1end - p1start, p2end - p2start, p2start - p1start);
  intersection = t ? LerpUnclamped(p1start, p1end, *t) : Vec2(0);
  return t.has_value();
}

Vec2 CalculateMirroredPoint(Vec2 pointToMirror, Vec2 lineAnchor, Vec2 lineDirectionNorm) {
  // The projection is the midpoint between a point and its mirror image: across the x axis, (1, 3)
  // projects to (1, 0) and gives (1, -3).
  return 2.f * CalculateProjectFromPointToLine(pointToMirror, lineAnchor, lineDirectionNorm) -
         pointToMirror;
}

float CalculateDistanceFromPointToLine(Vec2 point, Vec2 linePivot, Vec2 directionNorm) {
  return Distance(point, CalculateProjectFromPointToLine(point, linePivot, directionNorm));
}

Vec2 CalculateProjectFromPointToLine(Vec2 point, Vec2 linePivot, Vec2 directionNorm) {
  return linePivot + directionNorm * Dot(point - linePivot, directionNorm);
}

void ProjectFromPointToLine(Vec2 point, Vec2 linePivot, Vec2 directionNorm, float& distanceToLine,
                            float& distanceProjected, Vec2& projectedPoint) {
  distanceProjected = Dot(point - linePivot, directionNorm);
  projectedPoint = linePivot + directionNorm * distanceProjected;
  distanceToLine = Distance(point, projectedPoint);
}

}  // namespace GeometryUtilities

namespace MathExtension {

float SignedAngleFromRightVector(Vec2 vector2) { return Repeat(AngleOf(vector2), 360); }

float ShortestAngleFromRightVector(Vec2 vector2) {
  // The swapped arguments measure the angle from +y. The vector (1, 0) is 90 degrees from it and
  // gives 270; results lie in [180, 360].
  return 360 - std::abs(Degrees(std::atan2(vector2.x, vector2.y)));
}

float ModularClamp(float val, float min, float max, float rangemin, float rangemax) {
  // With a range of 0 to 360, 370 wraps to 10, and limits of 30 and 60 then make it 30. The
  // range's ends may come in either order.
  return Clamp(std::min(rangemin, rangemax) + Repeat(val, std::abs(rangemax - rangemin)), min, max);
}

}  // namespace MathExtension

namespace RectExtension {

float ClampX(const Rect& rect, float value) { return kk::Clamp(value, rect.x, rect.Max().x); }
float ClampY(const Rect& rect, float value) { return kk::Clamp(value, rect.y, rect.Max().y); }
Vec2 Clamp(const Rect& rect, Vec2 value) { return rect.Clamp(value); }
Vec3 Clamp(const Rect& rect, Vec3 value) { return Vec3(rect.Clamp(Vec2(value)), value.z); }

Vec2 ClampOutside(const Rect& rect, Vec2 value) {
  for (const int axis : {0, 1}) {
    // An axis already outside stays as it is, but the other is still pushed out: for a rectangle
    // from (0, 0) to (2, 2), (0.5, 3) becomes (0, 3). A value at the centre goes to the upper
    // side.
    value[axis] = value[axis] < rect.Center()[axis] ? std::min(value[axis], rect.Min()[axis])
                                                    : std::max(value[axis], rect.Max()[axis]);
  }
  return value;
}

bool IsContain(const Rect& rect, Vec2 position) {
  // The strict tests shut out the left and bottom edges, whatever Contains makes of them.
  return rect.Contains(position) && position.x > rect.x && position.y > rect.y;
}

bool IsNotContain(const Rect& rect, Vec2 position) {
  // Not the negation of IsContain, as the two differ on the edges.
  return position.x < rect.x || position.y < rect.y || position.x > rect.Max().x ||
         position.y > rect.Max().y;
}

Vec2 GetRandomInside(const Rect& rect) {
  return {Random().Range(rect.x, rect.Max().x), Random().Range(rect.y, rect.Max().y)};
}

Vec2 Repeat(const Rect& rect, Vec2 value) {
  // Wraps relative to the lower corner: between 1 and 3, the value 4.5 is 3.5 from it, wraps to
  // 1.5 and ends at 2.5.
  const Vec2 offset = value - rect.Min();
  return rect.Min() + Vec2(kk::Repeat(offset.x, rect.width), kk::Repeat(offset.y, rect.height));
}

void DrawGizmo(const Rect& rect, Color color) {
  constexpr float kDepth = 0.1f;
  // The colour stays set afterwards, unlike with GizmoUtility::DrawRect.
  guides::SetColor(color);
  guides::WireBox(Vec3(rect.Center(), 0), Vec3(rect.Size(), kDepth));
}

}  // namespace RectExtension
}  // namespace kk
