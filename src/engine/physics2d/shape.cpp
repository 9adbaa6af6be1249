/*
 * Places convex pieces in the world and answers distance, overlap and ray questions about them.
 * Overlap and distance tests reject on bounding rectangles before they look at pieces. Overlap of
 * two pieces goes to Box2D's distance function, which needs no world; the rest is worked out here.
 * Inside tests and ray normals rely on counter-clockwise corners, which Placed restores after
 * mirroring.
 */
#include "engine/physics2d/shape.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/physics2d/box2d_math.h"
#include "engine/physics2d/polygon.h"

namespace kk::physics2d {
namespace {

// Shapes closer than this count as touching, so that rounding does not part shapes that share an
// edge.
constexpr float kTouchingGap = 1e-5f;
constexpr float kMinAreaScale = 1e-10f;

// Unlike Rect::Overlaps, true for rectangles that only touch or have no width.
bool Meet(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
         b.y <= a.y + a.height;
}

bool CoreContains(const Piece& piece, Vec2 point) {
  if (piece.count < 3) return false;
  for (size_t i = 0; i < piece.count; ++i) {
    const Vec2 from = piece.corners[i], to = piece.corners[(i + 1) % piece.count];
    // Negative means right of the edge, hence outside; a point on the edge gives 0 and counts as
    // inside.
    if (Cross(to - from, point - from) < 0) return false;
  }
  return true;
}

Vec2 ClosestOnPiece(const Piece& piece, Vec2 point) {
  if (CoreContains(piece, point)) return point;
  Vec2 closest = piece.corners[0];
  for (size_t i = 0; i < piece.count; ++i) {
    const Vec2 onEdge =
        ClosestOnSegment(piece.corners[i], piece.corners[(i + 1) % piece.count], point);
    if (SqrLength(onEdge - point) < SqrLength(closest - point)) closest = onEdge;
  }
  // Steps from the core out through the rounding, but not past the point. For a disc of radius 1
  // at the origin, (3, 0) gives (1, 0), while (0.5, 0) gives itself.
  return MoveTowards(closest, point, piece.radius);
}

void Describe(const Piece& piece, b2DistanceProxy& proxy, std::span<b2Vec2> storage) {
  std::ranges::transform(piece.Corners(), storage.begin(), ToBox2D);
  // The proxy keeps a pointer to `storage` instead of copying it, so the array must outlive the
  // distance call.
  proxy.Set(storage.data(), static_cast<int>(piece.count), piece.radius);
}

bool PiecesOverlap(const Piece& a, const Piece& b) {
  std::array<b2Vec2, Piece::kMaxCorners> cornersA, cornersB;
  b2DistanceInput input;
  Describe(a, input.proxyA, cornersA);
  Describe(b, input.proxyB, cornersB);
  // The corners are in world space already.
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  // Measures between the rounded outlines; overlapping ones give 0.
  input.useRadii = true;
  // Box2D reads the cache as a starting guess, so it has to be empty on first use.
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance < kTouchingGap;
}

// Keeps the nearest of the hits of one ray, which starts outside everything it is cast against.
struct NearestHit {
  Vec2 origin, direction;
  float maxDistance;
  std::optional<ShapeHit> hit;

  void Offer(float distance, Vec2 normal) {
    if (distance < 0 || distance > maxDistance) return;
    // Shrinking the limit makes later, farther hits fail the test above.
    maxDistance = distance;
    hit = {distance, normal};
  }

  // From (0, 0) along (1, 0), a disc of radius 5 at (5, 3) lies 3 aside, so the ray enters at 5 -
  // 4 = 1 with the normal (-0.8, -0.6). With radius 0 nothing is hit here, and sharp corners are
  // left to the sides.
  void CastDisc(Vec2 center, float radius) {
    const Vec2 toCenter = center - origin;
    const float aside = Cross(direction, toCenter);
    if (std::abs(aside) >= radius) return;
    const float distance = Dot(direction, toCenter) - std::sqrt(radius * radius - aside * aside);
    Offer(distance, Normalized(direction * distance - toCenter));
  }

  // Casts against the side moved outwards by `radius`. From (0, 5) straight down, a top side at
  // height 0 with radius 1 is hit at (-5 + 1) / -1 = 4.
  void CastSide(Vec2 from, Vec2 to, float radius) {
    const Vec2 along = to - from, normal = -Perpendicular(Normalized(along));
    const float approach = Dot(direction, normal);
    // The ray runs along the side or leaves through it, so it cannot enter here.
    if (approach >= 0) return;
    const float distance = (Dot(from - origin, normal) + radius) / approach;
    // Beyond the ends of the side, the discs around the corners take over.
    const float reached = Dot(origin + direction * distance - from, along);
    if (reached >= 0 && reached <= SqrLength(along)) Offer(distance, normal);
  }
};

}  // namespace

Piece::Piece(std::span<const Vec2> from, float radius) : count(from.size()), radius(radius) {
  // The checked access throws when there are more than kMaxCorners corners.
  for (size_t i = 0; i < count; ++i) corners.at(i) = from[i];
}

Rect Piece::Bounds() const {
  Vec2 min = corners[0], max = corners[0];
  for (Vec2 corner : Corners()) {
    min = glm::min(min, corner);
    max = glm::max(max, corner);
  }
  return Rect::FromCorners(min - radius, max + radius);
}

Shape::Shape(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {
  // Starts from a real piece, so that the default rectangle does not stretch the bounds.
  if (!pieces_.empty()) bounds_ = pieces_[0].Bounds();
  for (const Piece& piece : pieces_) {
    const Rect bounds = piece.Bounds();
    bounds_ = bounds_.Including(bounds.Min()).Including(bounds.Max());
  }
}

Shape Shape::Placed(const Placement& placement) const {
  // The signed area of the placed unit square: scales of 2 and 3 give 6, and mirroring one axis
  // gives -6.
  const float areaScale = Cross(placement.right, placement.up);
  if (std::abs(areaScale) < kMinAreaScale) return {};
  std::vector<Piece> placed = pieces_;
  for (Piece& piece : placed) {
    const std::span corners(piece.corners.data(), piece.count);
    for (Vec2& corner : corners) corner = placement(corner);
    // Mirroring turns the corners clockwise, which would make CoreContains and the ray normals
    // wrong.
    if (areaScale < 0) std::ranges::reverse(corners);
    if (piece.count == 1) piece.radius *= std::max(Length(placement.right), Length(placement.up));
  }
  return Shape(std::move(placed));
}

bool Shape::IsWithin(float distance, Vec2 point) const {
  distance += kTouchingGap;
  // Without pieces ClosestPoint returns the point itself, at distance 0, so the empty case has to
  // be ruled out first.
  return !pieces_.empty() && bounds_.Expanded(distance).Contains(point) &&
         Distance(ClosestPoint(point), point) <= distance;
}

Vec2 Shape::ClosestPoint(Vec2 point) const {
  std::optional<Vec2> closest;
  for (const Piece& piece : pieces_) {
    const Vec2 candidate = ClosestOnPiece(piece, point);
    if (!closest || SqrLength(candidate - point) < SqrLength(*closest - point)) closest = candidate;
  }
  return closest.value_or(point);
}

bool Shape::Overlaps(const Shape& other) const {
  if (!Meet(bounds_, other.bounds_)) return false;
  for (const Piece& own : pieces_) {
    const Rect ownBounds = own.Bounds();
    if (!Meet(ownBounds, other.bounds_)) continue;
    for (const Piece& piece : other.pieces_) {
      if (Meet(ownBounds, piece.Bounds()) && PiecesOverlap(own, piece)) return true;
    }
  }
  return false;
}

std::optional<ShapeHit> Shape::Raycast(Vec2 origin, Vec2 direction, float maxDistance) const {
  // Also ensures that NearestHit starts outside, as it requires. With a zero direction the normal
  // is zero too.
  if (IsWithin(0, origin)) return ShapeHit{0, -direction};
  if (direction == Vec2(0)) return std::nullopt;
  NearestHit nearest{origin, direction, maxDistance};
  for (const Piece& piece : pieces_) {
    for (size_t i = 0; i < piece.count; ++i) {
      nearest.CastDisc(piece.corners[i], piece.radius);
      // A disc's only side has no length and is passed over. A line's two sides run opposite ways,
      // so it can be hit from both faces.
      nearest.CastSide(piece.corners[i], piece.corners[(i + 1) % piece.count], piece.radius);
    }
  }
  return nearest.hit;
}

}  // namespace kk::physics2d
