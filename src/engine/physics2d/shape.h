// The area of a collider as convex pieces, and the questions that can be asked of it. None of this
// needs the simulation, so queries and triggers work on where things are right now.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics2d/placement.h"

namespace kk::physics2d {

// Every point within `radius` of a convex core: one corner makes a disc, two a line.
struct Piece {
  static constexpr size_t kMaxCorners = 8;

  Piece(std::span<const Vec2> corners, float radius = 0);
  std::span<const Vec2> Corners() const { return {corners.data(), count}; }
  Rect Bounds() const;
  bool operator==(const Piece&) const = default;

  std::array<Vec2, kMaxCorners> corners;  // counter-clockwise
  size_t count;
  float radius;
};

struct ShapeHit {
  float distance = 0;
  Vec2 normal;
};

class Shape {
 public:
  Shape() = default;
  explicit Shape(std::vector<Piece> pieces);

  // A disc grows with the larger scale; the rounding of other pieces keeps its size. A shape that
  // is scaled to nothing has no pieces.
  Shape Placed(const Placement& placement) const;

  const std::vector<Piece>& Pieces() const { return pieces_; }
  const Rect& Bounds() const { return bounds_; }

  bool IsWithin(float distance, Vec2 point) const;
  Vec2 ClosestPoint(Vec2 point) const;  // `point` itself when it is inside, or with no pieces
  bool Overlaps(const Shape& other) const;
  // `direction` has length 1 or 0. A ray that starts inside hits at once.
  std::optional<ShapeHit> Raycast(Vec2 origin, Vec2 direction, float maxDistance) const;

 private:
  std::vector<Piece> pieces_;
  Rect bounds_;
};

}  // namespace kk::physics2d
