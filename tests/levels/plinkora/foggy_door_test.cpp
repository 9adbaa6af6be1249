/*
 * Shortens the delays of Level66, wins it with one tap and follows the door's shine, opening and
 * end against the clock.
 */
#include "levels/plinkora/foggy_door/foggy_door.h"

#include "levels/level_test.h"

namespace kk::Plinkora::Levels::PaintDoor {
namespace {

class FoggyDoor : public test::LevelTest {};

// Sweep 1 s, pause 1 s, open 0.25 s, meow 1 s later, end 1 s after that.
TEST_F(FoggyDoor, ShinesThenOpensThenMeowsAndEndsAfterAllTheDelays) {
  Hand& hand = Play("Level66");
  const auto level = Find<LevelPaintDoor>("/Stage");
  // A ratio of fog left cannot reach 2, so the pane counts as clean and a touch that wipes nothing
  // wins.
  level->thresholdEndGame = 2;
  level->durationShining = level->delayOpenDoor = level->delayMeowSfx = level->delayEndGame = 1;
  level->durationFadeOpenDoor = 0.25f;
  EXPECT_FLOAT_EQ(level->shiningDoorRenderer->material.shineLocation,
                  level->rangeShiningLocation.x);
  hand.Wait(level->initDelay);
  hand.TapAt(Vec2(0, 7));
  ASSERT_TRUE(hand.WaitUntil([&] { return !level->_isAllowCounter; }, 0.2f));
  const float won = Time::Now();

  // At 1.5 s the sweep is over and the pause still runs, so the door is shut; at 2.5 s the fade
  // from 2 to 2.25 s is done.
  hand.Wait(1.5f);
  EXPECT_FLOAT_EQ(level->shiningDoorRenderer->material.shineLocation,
                  level->rangeShiningLocation.y);
  EXPECT_EQ(level->doorRendererOpened.front()->color.a, 0);
  hand.Wait(1);
  EXPECT_EQ(level->doorRendererOpened.front()->color.a, 1);
  EXPECT_EQ(level->doorRendererClosed.front()->color.a, 0);
  ASSERT_TRUE(hand.WaitUntil(IsEnding, 4));
  EXPECT_NEAR(Time::Now() - won, 4.25f, 0.05f);
}

}  // namespace
}  // namespace kk::Plinkora::Levels::PaintDoor
