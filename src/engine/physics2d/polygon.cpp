/*
 * Splits a simple polygon, concave or not, into convex pieces with a limited number of corners.
 * ConvexPieces drops straight corners, makes the winding counter-clockwise, cuts off ears until
 * only triangles are left, and then joins neighbours while the result stays convex and small
 * enough. The helpers rely on that winding, in which a positive cross product means a convex
 * corner.
 */
#include "engine/physics2d/polygon.h"

#include <algorithm>
#include <optional>

#include "engine/base/error.h"

namespace kk::physics2d {
namespace {

constexpr float kStraightSine = 1e-4f;  // A corner that turns less than this is no corner.

struct Corner {
  Vec2 before, at, after;

  Corner(const Polygon& polygon, size_t index)
      : before(polygon[(index + polygon.size() - 1) % polygon.size()]),
        at(polygon[index]),
        after(polygon[(index + 1) % polygon.size()]) {}

  // The sine of the turn, whatever the lengths of the sides: 1 at a square's corner, negative at a
  // dent.
  float Turn() const { return Cross(Normalized(at - before), Normalized(after - at)); }
  bool IsStraight() const { return std::abs(Turn()) < kStraightSine; }
  bool IsConvex() const { return Turn() >= kStraightSine; }

  bool Covers(Vec2 point) const {
    // Compared by value, so a second corner at the same spot as one of these does not block the
    // ear. Other points on the border do count as covered.
    if (point == before || point == at || point == after) return false;
    return Cross(at - before, point - before) >= 0 && Cross(after - at, point - at) >= 0 &&
           Cross(before - after, point - after) >= 0;
  }
};

void DropStraightCorners(Polygon& polygon) {
  for (size_t i = 0; i < polygon.size();) {
    if (Corner(polygon, i).IsStraight()) {
      polygon.erase(polygon.begin() + i);
      // Removing a corner changes the turn at both its neighbours, also at ones already passed, so
      // the search starts over.
      i = 0;
    } else {
      ++i;
    }
  }
}

bool IsConvex(const Polygon& polygon) {
  for (size_t i = 0; i < polygon.size(); ++i) {
    if (!Corner(polygon, i).IsConvex()) return false;
  }
  return true;
}

// The ear with the shortest cut, since long cuts leave slivers.
std::optional<size_t> BestEar(const Polygon& polygon) {
  std::optional<size_t> best;
  float shortest = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Corner corner(polygon, i);
    const float cut = SqrLength(corner.after - corner.before);
    // The cheap tests come first, so that the scan over all the points runs only for a corner that
    // could win.
    if ((best && cut >= shortest) || !corner.IsConvex()) continue;
    if (std::ranges::any_of(polygon, [&](Vec2 point) { return corner.Covers(point); })) continue;
    best = i;
    shortest = cut;
  }
  return best;
}

std::vector<Polygon> Triangles(Polygon polygon) {
  std::vector<Polygon> triangles;
  while (!polygon.empty()) {
    const auto ear = BestEar(polygon);
    // A polygon that does not cross itself always has an ear, so finding none means that it does.
    if (!ear) Fail("the outline crosses itself");
    const Corner corner(polygon, *ear);
    triangles.push_back({corner.before, corner.at, corner.after});
    // Corner holds copies of its points, so the erasure does not disturb it.
    polygon.erase(polygon.begin() + *ear);
    DropStraightCorners(polygon);
  }
  return triangles;
}

// The union of two pieces that share an edge; empty when they share none.
Polygon Joined(const Polygon& a, const Polygon& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < b.size(); ++j) {
      // Both pieces wind the same way, so they run along a shared edge in opposite directions.
      // Exact equality works because corners are copied and never recomputed.
      if (a[i] != b[(j + 1) % b.size()] || b[j] != a[(i + 1) % a.size()]) continue;
      Polygon joined;
      // Each piece gives its corners from the far end of the shared edge onward. P Q R and Q P S,
      // which share PQ, become Q R P S.
      for (size_t k = 1; k < a.size(); ++k) joined.push_back(a[(i + k) % a.size()]);
      for (size_t k = 1; k < b.size(); ++k) joined.push_back(b[(j + k) % b.size()]);
      DropStraightCorners(joined);
      return joined;
    }
  }
  return {};
}

void MergeNeighbours(std::vector<Polygon>& pieces, size_t maxCorners) {
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      Polygon joined = Joined(pieces[i], pieces[j]);
      if (joined.empty() || joined.size() > maxCorners || !IsConvex(joined)) continue;
      pieces[i] = std::move(joined);
      pieces.erase(pieces.begin() + j);
      // The loop's increment then goes on from i + 1, so pieces that were refused before are tried
      // again.
      j = i;  // The grown piece has new neighbours.
    }
  }
}

}  // namespace

// Adds up a fan of triangles from the first corner. It is positive for counter-clockwise winding:
// the unit square gives (1 + 1) / 2 = 1. Fewer than three corners give 0.
float SignedArea(std::span<const Vec2> polygon) {
  float twice = 0;
  for (size_t i = 2; i < polygon.size(); ++i) {
    twice += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
  }
  return twice / 2;
}

Vec2 ClosestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
  const Vec2 along = to - from;
  const float length = SqrLength(along);
  // A segment of no length returns its start, which avoids a division by zero.
  return length > 0 ? Lerp(from, to, Dot(point - from, along) / length) : from;
}

std::vector<Polygon> ConvexPieces(Polygon polygon, size_t maxCorners) {
  DropStraightCorners(polygon);
  // Clockwise input would make every outward corner look like a dent, and no ear would be found.
  if (SignedArea(polygon) < 0) std::ranges::reverse(polygon);
  std::vector<Polygon> pieces = Triangles(std::move(polygon));
  MergeNeighbours(pieces, maxCorners);
  return pieces;
}

}  // namespace kk::physics2d
