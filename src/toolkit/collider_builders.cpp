/*
 * Computes point lists for 2D colliders from a sprite outline, a smoothing curve, an ellipse or a
 * rounded rectangle. Each list is complete before it is assigned, so input that makes Fail throw
 * leaves the old points in place. The closed edges end on a repeat of their first point. Smoothing
 * overwrites the list it reads, so a second call refines the refined points.
 */
#include "toolkit/collider_builders.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics2d/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"

namespace kk {
namespace {

constexpr int kFinestDetail = 10;

// The step through the outline is 11 - detailLevel: level 1 takes indices 0, 10, 20 and so on.
// Level 11 would make the step 0 and the loop endless, hence the upper bound; levels below 1 pass
// and widen the step.
std::vector<Vec2> SampleOutline(const Sprite& sprite, int detailLevel) {
  if (!sprite || sprite->outline.empty()) Fail("there is no sprite outline to copy");
  if (detailLevel > kFinestDetail) Fail("detailLevel must not be above {}", kFinestDetail);

  const std::vector<Vec2>& outline = sprite->outline.front();
  std::vector<Vec2> points;
  for (size_t i = 0; i < outline.size(); i += kFinestDetail + 1 - detailLevel) {
    points.push_back(outline[i]);
  }
  return points;
}

// From p1 at t = 0 to p2 at t = 1.
Vec2 CatmullRomSpline(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t * t +
                 (3.f * p1 - p0 - 3.f * p2 + p3) * t * t * t);
}

// n points become (n - 1) * subdivisions + 1, so three points at 2 subdivisions give five. Each
// segment leaves out t = 1, where the next one starts, and the last point is added after the
// loops.
std::vector<Vec2> SmoothEdgeCollider(const std::vector<Vec2>& originalPoints, int subdivisions) {
  const int last = static_cast<int>(originalPoints.size()) - 1;
  if (last < 1 || subdivisions < 1) Fail("smoothing takes two points and one subdivision at least");

  // The end segments lack an outer neighbour; clamping the index lets the end point stand in for
  // it.
  const auto at = [&](int i) { return originalPoints[Clamp(i, 0, last)]; };
  std::vector<Vec2> points;
  for (int i = 0; i < last; ++i) {
    for (int k = 0; k < subdivisions; ++k) {
      const float t = static_cast<float>(k) / subdivisions;
      points.push_back(CatmullRomSpline(at(i - 1), at(i), at(i + 1), at(i + 2), t));
    }
  }
  points.push_back(at(last));
  return points;
}

}  // namespace

KK_CLASS(AutoEdgeCollider, Component, detailLevel, UpdateCollider);

void AutoEdgeCollider::UpdateCollider() {
  const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
  const Ref<EdgeCollider2D> edge = Get<EdgeCollider2D>();
  if (!renderer || !edge) return;

  std::vector<Vec2> points = SampleOutline(renderer->sprite, detailLevel);
  if (!Approximately(points.at(0), points.back())) points.push_back(points.front());
  edge->points = std::move(points);
}

KK_CLASS(AutoPolygonCollider, Component, detailLevel, UpdateCollider);

void AutoPolygonCollider::UpdateCollider() {
  const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
  const Ref<PolygonCollider2D> polygon = Get<PolygonCollider2D>();
  if (renderer && polygon) polygon->points = SampleOutline(renderer->sprite, detailLevel);
}

KK_CLASS(EdgeColliderSmoother, Component, subdivisions, Smooth);

void EdgeColliderSmoother::Smooth() {
  const Ref<EdgeCollider2D> edgeCollider = Get<EdgeCollider2D>();
  edgeCollider->points = SmoothEdgeCollider(edgeCollider->points, subdivisions);
}

KK_CLASS(EllipseColliderCreator, Component, width, height, pointCount, Create);

void EllipseColliderCreator::CreateEllipse(float fullWidth, float fullHeight, int count) {
  if (count < 1) Fail("an ellipse needs points");

  std::vector<Vec2> points;
  for (int i = 0; i <= count; ++i) {
    // i % count brings the last angle back to 0, so the closing point equals the first without
    // rounding error.
    points.push_back(Direction(360.f * (i % count) / count) * Vec2(fullWidth, fullHeight) / 2.f);
  }
  Get<EdgeCollider2D>()->points = std::move(points);
}

KK_CLASS(RoundedRectangleColliderCreator, Component, width, height, cornerPointCount, roundness,
         Create);

void RoundedRectangleColliderCreator::CreateRoundedRectangle(float fullWidth, float fullHeight,
                                                             int pointsPerCorner, float radius) {
  // A larger radius would make inner, the offset of the arc centres from the origin, negative. A 1
  // by 2 rectangle holds it to 0.5, which leaves inner at (0, 0.5).
  radius = std::min({radius, fullWidth / 2, fullHeight / 2});
  const Vec2 inner = Vec2(fullWidth, fullHeight) / 2.f - radius;

  std::vector<Vec2> points;
  float arcStart = 180;
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    for (int i = 0; i < pointsPerCorner; ++i) {
      // Both ends of the quarter turn are included, hence the count less one. A lone point would
      // divide by zero, so it sits halfway, at 45 degrees.
      const float along = pointsPerCorner == 1 ? 0.5f : i / (pointsPerCorner - 1.f);
      points.push_back(corner * inner + Direction(arcStart + 90 * along) * radius);
    }
    arcStart += 90;
  }
  // A negative count adds no points and ends here with the collider untouched; zero gets through
  // and throws at points.at(0).
  if (std::ssize(points) != 4 * pointsPerCorner) {
    return log::Error(
        "The number of points generated does not match the total points expected. Something went "
        "wrong in the loop structure.");
  }
  points.push_back(points.at(0));
  Get<EdgeCollider2D>()->points = std::move(points);
}

}  // namespace kk
