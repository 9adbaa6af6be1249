/*
 * Stabs a straw at a cup lid in Level23 and checks hits, misses and the taps in between. Constant
 * curves replace the sway, so a test chooses exactly how far from the middle the tip comes down. A
 * stab is accepted while _isCanPierce is true; after a miss the straw skids, returns and accepts
 * again. The lid objects and _countPierce show the outcome.
 */
#include "levels/plinkora/straw/straw.h"

#include "levels/level_test.h"

namespace kk::Plinkora::Levels::PierceCup {
namespace {

class Straw : public test::LevelTest {
 protected:
  // Holds the straw upright over x, so that its tip stays there.
  LevelPierceCup& HoldAt(float x) {
    Play("Level23");
    const auto level = Find<LevelPierceCup>("Stage");
    level->curveHandPositionX = Curve::Constant(x);
    level->curveHandRotateAngle = Curve::Constant(0);
    return *level;
  }

  void Stab() { session().hand().TapAt(Spot(0, -1.5f)); }
  bool BackToSwaying(const LevelPierceCup& level) {
    return session().hand().WaitUntil([&] { return level._isCanPierce; }, 4);
  }
};

// The first stab is forgiven 0.33 and the second 0.41.
TEST_F(Straw, AStabJustWideMissesAndTheNextIsForgivenMore) {
  // 0.37 lies between the two allowances: wider than 0.33, so the first stab misses, and within
  // 0.41, so the second goes through.
  LevelPierceCup& level = HoldAt(0.37f);
  Hand& hand = session().hand();
  hand.Wait(0.3f);
  Stab();
  // Without this wait the second stab would fall in the locked time and be ignored.
  ASSERT_TRUE(BackToSwaying(level));
  EXPECT_TRUE(level.lidNormal->ActiveSelf());
  EXPECT_FALSE(IsEnding());

  Stab();
  EXPECT_TRUE(hand.WaitUntil(IsEnding, 4));
  EXPECT_FALSE(level.lidNormal->ActiveSelf());
  EXPECT_TRUE(level.lidBroken->ActiveSelf());
  EXPECT_EQ(level._countPierce, 2);
}

TEST_F(Straw, AMissSkidsAwayFromTheMiddleAndLeansTheOtherWayOnEachSide) {
  for (const float side : {1.f, -1.f}) {
    LevelPierceCup& level = HoldAt(0.9f * side);
    Hand& hand = session().hand();
    hand.Wait(0.3f);
    Stab();
    // Waits for the stab to end and not for the sway to resume, because by then the straw would
    // have returned and lost its skid and lean.
    ASSERT_TRUE(hand.WaitUntil([&] { return !level._isPiercing; }, 3));
    // Multiplying by side folds both cases into one: on the left the tip must end below -1.3.
    EXPECT_GT(level.tipContainer->Position().x * side, 0.9f + 0.4f) << side;
    EXPECT_GT(DeltaAngle(0, level.tipContainer->Angle()) * side, 10) << side;
    EXPECT_TRUE(level.lidNormal->ActiveSelf());
  }
}

TEST_F(Straw, TapsDuringAStabTheSkidOrTheReturnAreIgnored) {
  LevelPierceCup& level = HoldAt(1);
  Hand& hand = session().hand();
  hand.Wait(0.3f);
  Stab();
  // Taps keep coming until one counts: the lift, the skid and the return take about 1.4 s.
  int ignored = 0;
  while (level._countPierce == 1 && !IsEnding()) {
    // Read before the tap, since a tap that counts changes the state itself.
    const bool locked = !level._isCanPierce;
    Stab();
    if (locked && level._countPierce == 1) ++ignored;
  }
  EXPECT_GE(ignored, 6);
  EXPECT_TRUE(level.lidNormal->ActiveSelf());
  EXPECT_EQ(level._countPierce, 2);
}

}  // namespace
}  // namespace kk::Plinkora::Levels::PierceCup
