/*
 * Plays Level50, where butterflies are carried from their flowers into frames. The tests cover the
 * lower limit while one is held, the float back after a miss, and the timed ending once all are
 * placed. They share no state beyond the level that each one starts for itself.
 */
#include "levels/main/butterfly_frames/butterfly_frames.h"

#include "levels/level_test.h"

namespace kk {
namespace {

using ButterflyFrames = test::LevelTest;

TEST_F(ButterflyFrames, AButterflyHeldBelowItsFlowersStaysOnThem) {
  Hand& hand = Play("Level50");
  const auto blue = Find("/Butterflies/Blue");
  const Vec3 start = blue->Position();

  ASSERT_TRUE(hand.Grab(blue));
  hand.MoveBy({0, 1.5f});
  EXPECT_GT(blue->Position().y, start.y + 1);
  // The hand ends 1.5 below where it took hold, while the butterfly stops at its starting height.
  hand.MoveBy({2, -3});
  EXPECT_NEAR(blue->Position().y, start.y, 1e-4f);
  const float x = blue->Position().x;
  // With the hand still below the limit, moving sideways must not drag the butterfly along either.
  hand.MoveBy({1.5f, 0});
  EXPECT_NEAR(blue->Position().x, x, 1e-4f);
  hand.Release();
}

TEST_F(ButterflyFrames, AMissFloatsStraightDownAndCannotBeCaughtOnTheWay) {
  Hand& hand = Play("Level50");
  const auto rose = Find("/Butterflies/Rose");
  const float perch = rose->Position().y;

  hand.DragOnto(rose, Vec2(1, 3));
  const float x = rose->Position().x;
  // Still on its way down at 0.2 s, when it must refuse the hand, and back at perch height by 0.6
  // s, when it can be taken again.
  hand.Wait(0.2f);
  EXPECT_GT(rose->Position().y, perch + 0.5f);
  EXPECT_FALSE(hand.Grab(rose));
  hand.Wait(0.4f);
  EXPECT_LT(Distance2D(rose->Position(), Vec3(x, perch, 0)), 1e-4f);
  EXPECT_FALSE(rose->Get<NewButterfly>()->IsCorrect);
  EXPECT_TRUE(hand.Grab(rose));
  hand.Release();
}

TEST_F(ButterflyFrames, APlacedButterflyStaysAndTheGlassComesASecondAfterTheLast) {
  Hand& hand = Play("Level50");
  const auto butterflies = FindAll<PickPlaceButterfly>();
  // Each butterfly names the frame it belongs to, so this places all of them correctly.
  for (const auto butterfly : butterflies) hand.DragOnto(butterfly, butterfly->frameHolder);
  EXPECT_TRUE(NewLevel50::Instance->IsBlocked());
  EXPECT_FALSE(hand.Grab(butterflies[0]));

  const auto glass = NewLevel50::Instance->glassObject;
  // Times run from the last drop: no glass at 0.8 s, glass but no ending at 1.2 s, and the ending
  // by 2.2 s.
  hand.Wait(0.8f);
  EXPECT_FALSE(glass->IsActive());
  EXPECT_FALSE(IsEnding());
  hand.Wait(0.4f);
  EXPECT_TRUE(glass->IsActive());
  EXPECT_FALSE(IsEnding());
  hand.Wait(1);
  EXPECT_TRUE(IsEnding());
}

}  // namespace
}  // namespace kk
