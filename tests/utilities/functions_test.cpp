/*
 * Checks free functions for geometry, clamping, random draws and arrays, with no scene. Exact
 * results are compared directly. Random ones go through Outcomes, which gathers the distinct
 * results of many seeded draws, so a test can state both what must turn up and what must not.
 */
#include <set>

#include "toolkit/helpers.h"
#include "utilities/geometry.h"
#include "utilities/random_utility.h"

namespace kk {
namespace {

using namespace GeometryUtilities;
using namespace MathExtension;
using namespace RandomUtility;
using namespace testing;

// The different results of many draws.
template <class Draw>
auto Outcomes(Draw draw) {
  // The fixed seed makes a run repeatable. The set sorts its members, so expectations have to be
  // listed in ascending order.
  SeedRandom(1);
  std::set<decltype(draw())> outcomes;
  for (int i = 0; i < 200; ++i) outcomes.insert(draw());
  return outcomes;
}

TEST(Geometry, SegmentsMeet) {
  const struct {
    Vec2 a, b, c, d;
    bool meet;
    Vec2 at;
  } cases[] = {
      {{0, 0}, {2, 0}, {1, -1}, {1, 1}, true, {1, 0}},
      {{0, 0}, {2, 0}, {2, 0}, {3, 5}, true, {2, 0}},     // at their ends
      {{0, 0}, {4, 0}, {3, 0}, {6, 0}, true, {3.5f, 0}},  // overlapping
      {{0, 0}, {4, 0}, {6, 0}, {3, 0}, true, {3.5f, 0}},
      {{0, 0}, {4, 0}, {5, 0}, {6, 0}, false, {0, 0}},
      {{0, 0}, {1, 0}, {0, 1}, {1, 1}, false, {0, 0}},
      {{1, 0}, {1, 0}, {0, 0}, {2, 0}, false, {0, 0}},  // without a length
  };
  for (const auto& c : cases) {
    // Starting from 9 shows that the point is written in the failing cases too, where it becomes
    // zero.
    Vec2 at(9);
    EXPECT_EQ(IntersectLineSegments2D(c.a, c.b, c.c, c.d, at), c.meet) << &c - cases;
    EXPECT_THAT(at, IsAt(c.at.x, c.at.y)) << &c - cases;
  }
}

TEST(Geometry, ARectanglesEdgesAreTriedInOrder) {
  // The line enters at the left, yet the right crossing comes first: the order is that of the
  // edges, not of travel.
  EXPECT_THAT(CalculateIntersections({2, 2}, {-3, 0}, {3, 0}),
              Optional(ElementsAre(IsAt(1, 0), IsAt(-1, 0))));
  // Each corner belongs to two edges but is reported once.
  EXPECT_THAT(CalculateIntersections({2, 2}, {-3, -3}, {3, 3}),
              Optional(ElementsAre(IsAt(-1, -1), IsAt(1, 1))));
  EXPECT_FALSE(CalculateIntersections({2, 2}, {5, 5}, {6, 6}));
}

TEST(Geometry, PointsAreProjectedAndMirrored) {
  EXPECT_THAT(CalculateMirroredPoint({1, 0}, {0, 0}, {0, 1}), IsAt(-1, 0));
  float distance = 0, along = 0;
  Vec2 foot;
  // The line is given by a point and a direction. The distance has no sign, while the position
  // along the line does: from x = 1 back to -2 is -3.
  ProjectFromPointToLine({-2, -3}, {1, 1}, {1, 0}, distance, along, foot);
  EXPECT_THAT(foot, IsAt(-2, 1));
  EXPECT_EQ(distance, 4);
  EXPECT_EQ(along, -3);
}

TEST(Geometry, AnglesAndRounding) {
  const std::tuple<Vec2, float, float> angles[] = {
      {{1, 0}, 0, 270}, {{0, 1}, 90, 360}, {{-1, 0}, 180, 270}, {{0, -1}, 270, 180}};
  for (const auto& [vector, direction, shortest] : angles) {
    EXPECT_NEAR(SignedAngleFromRightVector(vector), direction, 1e-3);
    EXPECT_NEAR(ShortestAngleFromRightVector(vector), shortest, 1e-3);
  }
  EXPECT_EQ(ModularClamp(-30, 0, 360, 0, 360), 330);
  // Wrapping comes before clamping: 370 becomes 10, which is inside 0 to 100, while 200 stays 200
  // and is cut to 100.
  EXPECT_EQ(ModularClamp(370, 0, 100, 0, 360), 10);
  EXPECT_EQ(ModularClamp(200, 0, 100, 0, 360), 100);
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
  for (const auto& [value, rounded] : {std::pair{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}}) {
    EXPECT_EQ(AnimationCurveExtension::EvaluateInt(Curve::Constant(value), 0), rounded);
  }
}

TEST(Geometry, Rectangles) {
  const Rect rect{0, 0, 2, 2};
  // Both tests are strict, so a point on the border is neither inside nor outside and one is not
  // the negation of the other.
  for (const Vec2 onEdge : {Vec2(0, 1), Vec2(2, 1), Vec2(1, 0), Vec2(1, 2)}) {
    EXPECT_FALSE(RectExtension::IsContain(rect, onEdge));
    EXPECT_FALSE(RectExtension::IsNotContain(rect, onEdge));
  }
  // The middle is equally far from both sides, and the tie goes to the upper one.
  EXPECT_THAT(RectExtension::ClampOutside(rect, {1, 1}), IsAt(2, 2));
  // Each axis is pushed out by itself: x moves from 0.5 to 0 although y = 3 is already outside.
  EXPECT_THAT(RectExtension::ClampOutside(rect, {0.5f, 3}), IsAt(0, 3));
  EXPECT_THAT(RectExtension::Repeat(rect, {2.5f, -0.5f}), IsAt(0.5f, 1.5f));
  const Rect far{5, -9, 1, 2};
  EXPECT_THAT(Outcomes([&] {
                return RectExtension::IsNotContain(far, RectExtension::GetRandomInside(far));
              }),
              ElementsAre(false));
}

TEST(RandomUtility, HashedDrawsFollowTheDigest) {
  constexpr int kDigest = 0x08D6D969;
  EXPECT_EQ(GetHash(0, 0), kDigest);
  EXPECT_FALSE(GetRandomBool(0, 0));
  EXPECT_FLOAT_EQ(GetRange(1.f, 3.f, 0, 0), 1 + 2 * (float(kDigest) / 0x1p32f));
  // The remainder is 9, so the draw is 14. The upper bound 15 can never come up.
  EXPECT_EQ(GetRange(5, 15, 0, 0), 5 + kDigest % 10);
  int data = 0;
  // Counting data up gives a new hash for each draw; with fixed arguments the result would not
  // change.
  EXPECT_THAT(Outcomes([&] { return GetRange(-1, 2, data++, 7); }), ElementsAre(-1, 0, 1));
  // An integer range whose bounds are equal holds no value, so it throws.
  EXPECT_ANY_THROW(GetRange(1, 1, 0, 0));
  EXPECT_EQ(Outcomes([] { return GetShuffledIndexArray(9, 3, 4); }).size(), 1);
}

TEST(RandomUtility, DrawsReachAllOfTheirRangeAndNoMore) {
  const std::vector weights{0, 5, 0, 5}, none{0, 0};
  // Entries of weight zero are never chosen, and if there is no weight at all the index is -1.
  EXPECT_THAT(Outcomes([&] { return GetWeightedRandomIndex(weights); }), ElementsAre(1, 3));
  EXPECT_EQ(GetWeightedRandomIndex(none), -1);
  EXPECT_THAT(GetWeightedRandomListIndexs(2, none, 1, 1), ElementsAre(0, 0));
  EXPECT_THAT(Outcomes([] { return GetRandomWithVariant(10, 2); }), ElementsAre(8, 9, 10, 11, 12));
  // Results are multiples of the step that lie in the range, not steps counted from its lower
  // bound: 0.1 and 0.35 do not occur.
  EXPECT_THAT(Outcomes([] { return RandomRangeWithStep(0.1f, 1, 0.25f).GetRandomValue(); }),
              ElementsAre(0.25f, 0.5f, 0.75f, 1));
  EXPECT_EQ(RandomRangeWithStep::Constant(3).GetRandomValue(), 3);
  EXPECT_THAT(Outcomes([] { return GetRandomInt() < 0; }), ElementsAre(false, true));
}

TEST(RandomUtility, ShufflesAndSpreads) {
  // Three items have 3! = 6 orders, and 200 draws reach each of them.
  EXPECT_EQ(Outcomes([] { return GetShuffledIndexArray(3); }).size(), 6);
  EXPECT_THAT(GetShuffledIndexArray(0), IsEmpty());
  std::vector three{0, 1, 2};
  EXPECT_EQ(Outcomes([&] { return ArrayExtension::Shuffle(three); }).size(), 6);

  const std::vector<int> order = GetDisplacementalShuffledIndexArray(30, 5, 0.73f);
  EXPECT_NE(order, ArrayExtension::ArrayRange(30));
  // No index may end up more than 5 places from where it began.
  for (int place = 0; place < 30; ++place) EXPECT_NEAR(order[place], place, 5);

  // The area runs from x = 10 to 14 and y = 0 to 8. Four cells of 2 by 4 have these centres, and
  // zero variation keeps the points on them.
  EXPECT_THAT(GetRandomPositionsInDividedArea({10, 0, 4, 8}, {2, 2}, {0, 0}, 4),
              UnorderedElementsAre(IsAt(11, 2), IsAt(13, 2), IsAt(11, 6), IsAt(13, 6)));
  // Four cells cannot hold five points.
  EXPECT_ANY_THROW(GetRandomPositionsInDividedAreaNormalized({2, 2}, {0, 0}, 5));
  // The range of 100 spans -50 to 50, and the first of its two halves is centred on -25.
  EXPECT_FLOAT_EQ(GetRandomAngleInsideRangeByIndex(0, 2, 100, 0), -25);
}

TEST(ArrayExtension, ClampsAndSwapsBack) {
  std::vector list{'a', 'b', 'c', 'd'};
  EXPECT_EQ(ArrayExtension::GetElementClamp(list, 7), 'd');
  EXPECT_EQ(ArrayExtension::GetElementClamp(list, -3), 'a');
  // The last element fills the gap, which avoids shifting the rest but does not keep the order.
  ArrayExtension::RemoveBySwapBack(list, 1);
  EXPECT_THAT(list, ElementsAre('a', 'd', 'c'));
  EXPECT_ANY_THROW(ArrayExtension::RemoveBySwapBack(list, 3));
  EXPECT_ANY_THROW(ArrayExtension::GetRandomElement(std::vector<int>()));
}

}  // namespace
}  // namespace kk
