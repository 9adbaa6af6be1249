/*
 * Hangs pictures with the simulated hand and checks each way a drag can end. A picture let go near
 * its frame holder hangs there and gets a pin, while one let go farther off falls back to the
 * height it started from. Each test plays the level afresh before it looks up pictures, since the
 * lookups need a loaded scene. The last test follows the closing steps from the block to the win.
 */
#include "levels/main/hang_pictures/hang_pictures.h"

#include "engine/render/camera.h"
#include "levels/level_test.h"

namespace kk {
namespace {

using HangPictures = test::LevelTest;

TEST_F(HangPictures, APictureHeldBelowItsShelfWaitsThereAndFollowsAgainAbove) {
  Hand& hand = Play("Level37");
  const auto moon = Find<PictureController>("Moon");
  const Vec3 start = moon->object()->Position();

  ASSERT_TRUE(hand.Grab(moon));
  // While the hand is below the starting height the picture ignores it on both axes, so the 1.5 to
  // the left has no effect yet.
  hand.MoveBy({-1.5f, -2});
  EXPECT_NEAR(moon->object()->Position().y, start.y, 1e-4f);
  EXPECT_NEAR(moon->object()->Position().x, start.x, 0.05f);

  // The hand is now 1 above the start (-2 + 3) and still 1.5 to the left, and the picture catches
  // up with both.
  hand.MoveBy({0, 3});
  EXPECT_GT(moon->object()->Position().y, start.y + 0.5f);
  EXPECT_LT(moon->object()->Position().x, start.x - 1);
  hand.Release();
}

TEST_F(HangPictures, AMissDropsBackToTheShelfAndCannotBeCaughtOnTheWay) {
  Hand& hand = Play("Level37");
  const auto moon = Find<PictureController>("Moon");
  const Vec3 start = moon->object()->Position();
  const Vec2 slot = moon->frameHolder->Position2D();

  ASSERT_TRUE(hand.Grab(moon));
  // The picture is let go 0.15 farther from the slot than the drop distance, so it narrowly
  // misses.
  hand.Carry(moon, slot - Vec2(0, moon->dropDistance + 0.15f));
  const float released = moon->object()->Position().x;
  hand.Release();

  // A quarter of a second into the fall the picture is still above its shelf and offers no pixel
  // to grab. By 0.55 seconds it has landed straight below the release point, not at its old x.
  hand.Wait(0.25f);
  EXPECT_FALSE(moon->picture->IsCorrect);
  EXPECT_FALSE(Hand::FreePixel(moon));
  EXPECT_GT(moon->object()->Position().y, start.y);
  hand.Wait(0.3f);
  EXPECT_NEAR(moon->object()->Position().y, start.y, 1e-3f);
  EXPECT_NEAR(moon->object()->Position().x, released, 1e-3f);
  EXPECT_TRUE(Hand::FreePixel(moon));
  EXPECT_FALSE(moon->pin->IsActive());
}

TEST_F(HangPictures, AHungPictureIsScrewedInAndStaysPut) {
  Hand& hand = Play("Level37");
  const auto moon = Find<PictureController>("Moon");

  hand.DragOnto(moon, moon->frameHolder);
  hand.Wait(0.1f);
  EXPECT_TRUE(moon->picture->IsCorrect);
  EXPECT_TRUE(moon->pin->IsActive());
  EXPECT_FALSE(Hand::FreePixel(moon));
  // The pin appears at once but needs time to reach its full size and its half turn.
  hand.Wait(0.6f);
  EXPECT_NEAR(moon->pin->LocalScale().x, moon->sizePinInit.x, 1e-3f);
  EXPECT_NEAR(moon->pin->Angle(), 180, 0.01f);
  EXPECT_LT(Distance(moon->object()->Position2D(), moon->frameHolder->Position2D()), 1e-3f);
}

TEST_F(HangPictures, TheLastPictureWarmsTheWallLightsTheFramesAndBlocksThePictures) {
  Hand& hand = Play("Level37");
  const auto level = Find<Level37>("/Stage");
  const auto pictures = FindAll<PictureController>();
  // Writing i + 1 < size leaves out the last picture without subtracting from an unsigned size,
  // which would wrap round if the list were empty.
  for (size_t i = 0; i + 1 < pictures.size(); ++i)
    hand.DragOnto(pictures[i], pictures[i]->frameHolder);
  hand.Wait(0.7f);
  EXPECT_FALSE(level->IsBlocked());
  EXPECT_FALSE(level->outLines.front()->object()->IsActive());

  const auto last = pictures.back();
  ASSERT_TRUE(hand.Grab(last));
  hand.Carry(last, last->frameHolder);
  hand.Release();
  // The block is checked before any wait, because it must come with the release and not with the
  // end of the closing animation.
  EXPECT_TRUE(level->IsBlocked());
  hand.Wait(1.05f);
  EXPECT_EQ(Camera::Main()->background, level->cammeraColor);
  for (const auto& outline : level->outLines) EXPECT_TRUE(outline->IsPlaying());
  EXPECT_TRUE(IsEnding());
}

}  // namespace
}  // namespace kk
