/*
 * Turns the alpha of a bitmap into a few polygons. Mask sorts texels into ink and the rest, fills
 * holes and lists the islands by size, after InkOf has chosen how faint ink may be. TraceOutline
 * has it walk the border of each island that is large enough, then hands the many corners to a
 * Simplifier to thin out. Points are corners of texels: texel (3, 5) spans 3 to 4 and 5 to 6.
 */
#include "bake/outline.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <set>

#include "bake/pixels.h"

namespace kk::bake {
namespace {

constexpr int kSolidAlpha = 160;
constexpr int kVisibleAlpha = 6;
constexpr float kLeastSolidShare = 0.1f;  // of all that is visible, for solid ink to be the shape
constexpr float kSpeckShare = 0.01f;      // of the largest island
constexpr size_t kMaxIslands = 24;

constexpr size_t kMaxCorners = 40, kUsualLeastCorners = 8, kLeastCorners = 4;
constexpr float kUnseenError = 0.75f;  // texels
constexpr float kLeastTolerance = 1.5f;
constexpr float kToleranceShare = 0.006f;  // of the bitmap's diagonal

constexpr Texel kSteps[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};  // each a left turn from the last

struct Island {
  Texel first;  // the leftmost of its top row
  int area = 0;
};

// Which texels are ink, with holes filled in.
class Mask {
 public:
  Mask(const Bitmap& bitmap, int leastAlpha)
      : size_(SizeOf(bitmap) + 2 * kFrame), cells_(static_cast<size_t>(size_.x) * size_.y, kWall) {
    for (Texel at(-1); at.y <= bitmap.height; ++at.y) {
      for (at.x = -1; at.x <= bitmap.width; ++at.x) {
        const bool inside = at.x >= 0 && at.y >= 0 && at.x < bitmap.width && at.y < bitmap.height;
        cells_[Index(at)] = inside && Alpha(bitmap, at) >= leastAlpha ? kInk : kClear;
      }
    }
    // Starts in the clear ring and runs around the ink. Clear cells that it cannot reach are
    // holes, which the next line turns to ink. It never steps diagonally, so a gap that is open
    // only at a corner counts as closed.
    Flood(Texel(-1), kClear, kOutside);
    std::ranges::replace(cells_, kClear, kInk);
    for (Texel at; at.y < bitmap.height; ++at.y) {
      for (at.x = 0; at.x < bitmap.width; ++at.x) {
        if (cells_[Index(at)] == kInk) islands.push_back({at, Flood(at, kInk, kIsland)});
      }
    }
    std::ranges::stable_sort(islands, std::greater(), &Island::area);
  }

  int Area() const {
    return std::accumulate(islands.begin(), islands.end(), 0,
                           [](int sum, const Island& island) { return sum + island.area; });
  }

  // Walks the cracks between texels with the island on the left hand.
  Polygon Trace(const Island& island) const {
    // The texel ahead and to the left of a corner, for each heading.
    constexpr Texel kAheadLeft[] = {{0, 0}, {0, -1}, {-1, -1}, {-1, 0}};
    Polygon corners;
    Texel at = island.first;
    int heading = 0;
    do {
      at += kSteps[heading];
      const int left = (heading + 1) % 4, right = (heading + 3) % 4;
      const auto inked = [&](int side) { return cells_[Index(at + kAheadLeft[side])] == kIsland; };
      // With no ink ahead on the left it turns left, even if a texel touches diagonally, so the
      // walk never crosses to another island. Ink on both sides ahead turns it right. A lone texel
      // at (0, 0) gives (0, 1), (1, 1), (1, 0) and (0, 0).
      const int next = !inked(heading) ? left : inked(right) ? right : heading;
      if (next != heading) corners.emplace_back(at);
      heading = next;
    } while (at != island.first);
    return corners;
  }

  std::vector<Island> islands;  // the largest first

 private:
  enum Cell : uint8_t { kWall, kClear, kInk, kOutside, kIsland };
  static constexpr int kFrame = 2;  // a clear ring to flood around, and a wall that stops the flood

  int Index(Texel at) const { return (at.y + kFrame) * size_.x + at.x + kFrame; }

  // Returns how many cells it changed.
  int Flood(Texel start, Cell from, Cell to) {
    std::vector<int> open{Index(start)};
    cells_[open.back()] = to;
    int count = 0;
    for (; !open.empty(); ++count) {
      const int cell = open.back();
      open.pop_back();
      for (int next : {cell - size_.x, cell + size_.x, cell - 1, cell + 1}) {
        if (cells_[next] != from) continue;
        cells_[next] = to;
        open.push_back(next);
      }
    }
    return count;
  }

  // Declared before the cells, whose number is computed from it.
  Texel size_;
  std::vector<Cell> cells_;
};

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
  return Distance(point, Lerp(a, b, Dot(point - a, b - a) / SqrLength(b - a)));
}

// Its edges count as inside.
bool InTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
  // Also needed when the three corners lie on one line: the cross products are then all zero for
  // any point on that line, even beyond the corners.
  if (point.x < std::min({a.x, b.x, c.x}) || point.x > std::max({a.x, b.x, c.x}) ||
      point.y < std::min({a.y, b.y, c.y}) || point.y > std::max({a.y, b.y, c.y})) {
    return false;
  }
  const auto [least, most] =
      std::minmax({Cross(b - a, point - a), Cross(c - b, point - b), Cross(a - c, point - c)});
  return least >= 0 || most <= 0;
}

// Drops corners one by one, always the one whose loss strays least from the traced line, and never
// one whose loss would make edges meet.
class Simplifier {
 public:
  explicit Simplifier(Polygon traced)
      : points_(std::move(traced)), links_(points_.size()), count_(points_.size()) {
    for (size_t i = 0; i < count_; ++i) links_[i] = {(i + count_ - 1) % count_, (i + 1) % count_};
    for (size_t i = 0; i < count_; ++i) Rank(i);
  }

  Polygon Simplify(float tolerance) {
    while (count_ > kLeastCorners) {
      // From 50 corners, ten go whatever their error, down to 40. Then go those within the
      // tolerance, down to 8, and then those within 0.75 texels, down to 4.
      const float allowed = count_ > kMaxCorners          ? std::numeric_limits<float>::infinity()
                            : count_ > kUsualLeastCorners ? tolerance
                                                          : kUnseenError;
      // The ranking runs from the least error up, so the search can stop at the first one above
      // what is allowed.
      const auto best = std::ranges::find_if(ranking_, [&](const auto& entry) {
        return entry.first > allowed || CanDrop(entry.second);
      });
      if (best == ranking_.end() || best->first > allowed) break;
      Drop(best->second);
    }
    Polygon kept;
    for (size_t i = ranking_.begin()->second; kept.size() < count_; i = links_[i].next) {
      kept.push_back(points_[i]);
    }
    return kept;
  }

 private:
  struct Link {
    size_t previous = 0, next = 0;
    float error = 0;
  };

  void Rank(size_t corner) {
    auto& [previous, next, error] = links_[corner];
    // The old error is part of the key, so the entry must go before the error changes.
    ranking_.erase({error, corner});
    error = 0;
    // Measures every traced point in between, dropped ones included, so that small errors cannot
    // add up unnoticed.
    for (size_t i = previous; i != next; i = (i + 1) % points_.size()) {
      error = std::max(error, DistanceToSegment(points_[i], points_[previous], points_[next]));
    }
    ranking_.emplace(error, corner);
  }

  bool CanDrop(size_t corner) const {
    const auto [previous, next, error] = links_[corner];
    // Dropping the corner moves the outline across this triangle. A kept corner inside it would
    // end up on the other side of the new edge, or on the edge itself.
    for (size_t i = links_[next].next; i != previous; i = links_[i].next) {
      if (InTriangle(points_[i], points_[previous], points_[corner], points_[next])) return false;
    }
    return true;
  }

  void Drop(size_t corner) {
    const auto [previous, next, error] = links_[corner];
    ranking_.erase({error, corner});
    links_[previous].next = next;
    links_[next].previous = previous;
    --count_;
    Rank(previous);
    Rank(next);
  }

  Polygon points_;
  std::vector<Link> links_;
  size_t count_;
  std::set<std::pair<float, size_t>> ranking_;  // error and corner
};

// Compares areas with holes filled: if 1000 texels are visible, 150 solid ones are enough to leave
// the faint rest out, but 50 are not. When even the lower threshold finds nothing, any alpha above
// zero counts.
Mask InkOf(const Bitmap& bitmap) {
  Mask solid(bitmap, kSolidAlpha), visible(bitmap, kVisibleAlpha);
  if (visible.islands.empty()) return Mask(bitmap, 1);
  return std::move(solid.Area() >= kLeastSolidShare * visible.Area() ? solid : visible);
}

}  // namespace

std::vector<Polygon> TraceOutline(const Bitmap& bitmap) {
  const Mask mask = InkOf(bitmap);
  const float tolerance = std::max(kLeastTolerance, kToleranceShare * Length(Vec2(SizeOf(bitmap))));
  std::vector<Polygon> outline;
  for (const Island& island : mask.islands) {
    // Sorted by area, so the rest are no larger.
    if (outline.size() == kMaxIslands || island.area < kSpeckShare * mask.islands[0].area) break;
    outline.push_back(Simplifier(mask.Trace(island)).Simplify(tolerance));
  }
  return outline;
}

}  // namespace kk::bake
