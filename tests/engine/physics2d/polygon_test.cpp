/*
 * Cuts awkward polygons into convex pieces and checks that the pieces are small, strictly convex
 * and counterclockwise, and add up to the polygon's area.
 */
#include "engine/physics2d/polygon.h"

#include <gtest/gtest.h>

namespace kk::physics2d {
namespace {

Polygon Star(int corners, float inner) {
  Polygon star;
  for (int i = 0; i < corners; ++i)
    star.push_back(Direction(360.f * i / corners) * (i % 2 ? inner : 1));
  return star;
}

TEST(ConvexPieces, CoverThePolygonExactly) {
  const Polygon clockwiseCup{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}};
  const Polygon untidySquare{{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
  const Polygon line{{0, 0}, {1, 1}, {2, 2}};
  for (const Polygon& polygon : {clockwiseCup, untidySquare, line, Star(40, 1), Star(24, 0.3f)}) {
    float area = 0;
    for (const Polygon& piece : ConvexPieces(polygon, 8)) {
      const size_t n = piece.size();
      EXPECT_LE(n, 8u);
      for (size_t i = 0; i < n; ++i) {
        // Strictly positive, so a collinear or repeated corner kept from untidySquare would fail
        // here, as would a clockwise piece.
        EXPECT_GT(Cross(piece[(i + 1) % n] - piece[i], piece[(i + 2) % n] - piece[i]), 0);
      }
      area += SignedArea(piece);
    }
    // The cup runs clockwise, so its signed area is -7 while its pieces sum to 7.
    EXPECT_NEAR(area, std::abs(SignedArea(polygon)), 1e-4f);
  }
  EXPECT_EQ(ConvexPieces(clockwiseCup, 8).size(), 3u);
}

}  // namespace
}  // namespace kk::physics2d
