/*
 * Plays Level38 with a simulated hand and follows a sheet of paper from the slot to its fall. A
 * sheet rises (TWEEN_TOP), can be pulled (ON_TOP), catches and stretches (STUCK), then tears free
 * (ON_AIR). The tests share two steps: TakeTop grips the sheet that is up, and PullUp drags it
 * until it is free or the hand has gone far enough. The hand stays pressed between these steps, so
 * a test has to release it itself before the next sheet can be taken.
 */
#include "levels/plinkora/paper_pull/paper_pull.h"

#include "levels/level_test.h"

namespace kk::Plinkora::Levels::Lv38 {
namespace {

class PaperPull : public test::LevelTest {
 protected:
  Level0038& Start() {
    Play("Level38");
    return *Find<Level0038>("Stage");
  }

  // Takes the sheet that has come up by its top; it is ready once it has risen.
  Ref<Paper> TakeTop(Level0038& level) {
    Hand& hand = session().hand();
    const auto paper = level.PaperTop()->object()->Get<Paper>();
    hand.WaitUntil([&] { return paper->CurrentState() == Paper::State::ON_TOP; }, 2);
    hand.Press(paper->object()->Position2D() + Vec2(0, 2));
    return paper;
  }

  // Pulls until it tears free, or until it has gone that far.
  static void PullUp(Hand& hand, Ref<Paper> paper, float most) {
    // The limit counts the hand's travel, not the sheet's. Small steps let the state be checked
    // after each 0.1, so the pull stops within one step of tearing free.
    for (float gone = 0; gone < most && paper->CurrentState() != Paper::State::ON_AIR;
         gone += 0.1f) {
      hand.MoveBy({0, 0.1f});
    }
  }
};

TEST_F(PaperPull, OnlyAnUpwardPullMovesASheetBelowTheSlot) {
  Level0038& level = Start();
  Hand& hand = session().hand();
  const auto paper = TakeTop(level);
  const Vec3 rest = paper->object()->Position();

  hand.MoveBy({0, -0.5f});
  hand.MoveBy({0.8f, 0});
  EXPECT_EQ(paper->object()->Position(), rest);
  // The hand is now 0.2 below where it pressed (0.5 down, 0.3 up), yet the sheet must rise by the
  // full 0.3: downward travel is not owed back.
  hand.MoveBy({0, 0.3f});
  EXPECT_NEAR(paper->object()->Position().y, rest.y + 0.3f, 0.02f);
  EXPECT_EQ(paper->object()->Position().x, rest.x);
  EXPECT_EQ(paper->CurrentState(), Paper::State::ON_TOP);
}

TEST_F(PaperPull, ACaughtSheetLetGoSlidesBackAndUnstretches) {
  Level0038& level = Start();
  Hand& hand = session().hand();
  const auto paper = TakeTop(level);
  // About 1.6 of pull is enough to catch the sheet but not to tear it free, which the next check
  // confirms.
  PullUp(hand, paper, 1.6f);
  ASSERT_EQ(paper->CurrentState(), Paper::State::STUCK);
  const float high = paper->object()->Position().y;
  const float stretched = paper->object()->LocalScale().y;
  // Above 1.05, the sheet can lose the 0.05 checked below and still not be shorter than its normal
  // length.
  ASSERT_GT(stretched, 1.05f);

  hand.Release();
  hand.Wait(0.5f);
  EXPECT_LT(paper->object()->Position().y, high - 0.1f);
  EXPECT_LT(paper->object()->LocalScale().y, stretched - 0.05f);
  EXPECT_EQ(paper->CurrentState(), Paper::State::STUCK);
}

TEST_F(PaperPull, AHeldSheetStaysHoweverLowAndALetGoOneFallsStraightDownOutOfSight) {
  Level0038& level = Start();
  Hand& hand = session().hand();
  const auto paper = TakeTop(level);
  // With the vanishing height raised to 1, the hand's last stop at -3 is well below it, so holding
  // is what keeps the sheet active.
  paper->positionYDisappeared = 1;
  PullUp(hand, paper, 3);
  ASSERT_EQ(paper->CurrentState(), Paper::State::ON_AIR);
  hand.MoveTo(Spot(1, 0.5f));
  hand.MoveTo(Spot(1, -3));
  hand.Wait(0.5f);
  EXPECT_TRUE(paper->object()->ActiveSelf());

  const float x = paper->object()->Position().x;
  hand.Release();
  hand.Wait(0.1f);
  EXPECT_FALSE(paper->object()->ActiveSelf());  // back in the pool
  EXPECT_EQ(paper->object()->Position().x, x);
}

TEST_F(PaperPull, TheSeventhSheetIsTheLastAndItsFallEndsTheLevel) {
  Level0038& level = Start();
  Hand& hand = session().hand();
  for (int sheet = 1; sheet <= 6; ++sheet) {
    const auto paper = TakeTop(level);
    EXPECT_NE(paper, level.lastPaper) << sheet;
    PullUp(hand, paper, 3);
    ASSERT_EQ(paper->CurrentState(), Paper::State::ON_AIR) << sheet;
    hand.Release();
  }
  EXPECT_EQ(level.PaperTop(), level.lastPaper);
  EXPECT_FALSE(IsEnding());

  // Taken while it is still rising, it is up at once and comes with the pull.
  const auto last = level.lastPaper;
  // Nothing has waited since the sixth sheet was released, so the last one is still on its way up.
  // TakeTop would wait for ON_TOP and miss this case.
  ASSERT_EQ(last->CurrentState(), Paper::State::TWEEN_TOP);
  hand.Press(last->object()->Position2D() + Vec2(0, 2.4f));
  EXPECT_EQ(last->CurrentState(), Paper::State::ON_TOP);
  PullUp(hand, last, 4);
  hand.Release();
  EXPECT_TRUE(hand.WaitUntil(IsEnding, 2));
  EXPECT_FALSE(last->object()->ActiveSelf());
}

}  // namespace
}  // namespace kk::Plinkora::Levels::Lv38
