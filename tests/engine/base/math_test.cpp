/*
 * Checks the angle, rounding, curve and random helpers against values that can be worked out by
 * hand. Each test builds its own inputs, so their order does not matter.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/curve.h"
#include "engine/base/random.h"

namespace kk {
namespace {

TEST(Math, EulerAnglesComeBackInOneTurn) {
  // Angles come back from 0 up to, but not including, 360: -30 becomes 330, and 360 becomes 0.
  const std::pair<Vec3, Vec3> cases[] = {{{0, 0, -30}, {0, 0, 330}},
                                         {{0, 0, 360}, {0, 0, 0}},
                                         {{20, -40, 170}, {20, 320, 170}},
                                         {{90, 25, 0}, {90, 25, 0}}};
  for (const auto& [given, expected] : cases) {
    EXPECT_LT(Distance(ToEuler(FromEuler(given)), expected), 0.05f) << given.z;
  }
}

TEST(Math, AnglesWrapAndHalvesRoundToEven) {
  EXPECT_EQ(DeltaAngle(350, 10), 20);
  EXPECT_EQ(DeltaAngle(180, 0), 180);
  EXPECT_NEAR(SignedAngle({0, 1}, {1, 0}), -90, 1e-4);
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(Curves, FollowTheirSlopesAndHoldTheirEnds) {
  EXPECT_FLOAT_EQ(Curve::Linear(0, 0, 10, 1).Evaluate(2), 0.2f);
  // The ease is 3t² - 2t³, which at 0.25 gives 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
  EXPECT_EQ(Curve::Linear(0, 3, 1, 5).Evaluate(-1), 3);
  EXPECT_EQ(Curve::Linear(0, 3, 1, 5).Evaluate(9), 5);
}

TEST(Generators, RepeatForASeedAndLeaveOutTheUpperInteger) {
  Generator a(7), b(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int value = a.Range(-1, 2);
    EXPECT_EQ(value, b.Range(-1, 2));
    seen.insert(value);
  }
  // With three possible values, 200 draws make it all but certain that each turns up.
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  EXPECT_EQ(a.Range(4, 4), 4);
}

}  // namespace
}  // namespace kk
