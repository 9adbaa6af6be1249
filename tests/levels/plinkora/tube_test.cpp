/*
 * Squeezes the tube in Level26 by sliding a finger down it, and checks how the finger drives the
 * animation track. The downward speed sets the track's time scale through a curve; moving too
 * fast, too far back up, or lifting ends the squeeze. Progress stays in trackTime between strokes,
 * until the track is far enough along to finish alone. Start fixes the curve and the breaking
 * speed, so the numbers in the tests hold whatever the scene sets.
 */
#include "levels/plinkora/tube/tube.h"

#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "levels/level_test.h"

namespace kk::Plinkora::Levels::Lv26 {
namespace {

class Tube : public test::LevelTest {
 protected:
  Level0026& Start() {
    Play("Level26");
    const auto level = Find<Level0026>("Stage");
    // The plain curve of the level's defaults, so that speeds read as time scales.
    level->animTimeScaleByTouchMoveSpeedWorldSpace = Curve::Linear(0, 0, 1, 1);
    level->touchMoveSpeedWorldSpaceCauseBreak = 1.5f;
    return *level;
  }
  Hand& hand() { return session().hand(); }
  // Screen widths a second for a world speed.
  static float Widths(float worldSpeed) {
    // The hand takes its speed in screen widths, so the world speed is divided by the width of the
    // view. In a view 10 units wide, 2 units a second is 0.2 widths a second.
    const auto camera = Camera::Main();
    return worldSpeed / Length(camera->ScreenToWorld(Vec2(Screen::kWidth, 0)) -
                               camera->ScreenToWorld(Vec2(0, 0)));
  }
};

TEST_F(Tube, DownwardSpeedSetsTheTrackOrBreaksTheSqueeze) {
  struct Case {
    float speed;
    bool breaks;
  };
  // One speed on either side of the breaking speed of 1.5.
  for (const Case c : {Case{2, true}, Case{0.5f, false}}) {
    Level0026& level = Start();
    hand().Press(Spot(0, 4.5f));
    hand().Wait(0.1f);
    ASSERT_TRUE(level._isUsingTube);
    // The distance is half a second's travel at that speed. At 0.5 the linear curve gives a time
    // scale of 0.5, and at 2 the squeeze breaks.
    hand().MoveTo(Spot(0, 4.5f - c.speed * 0.5f), Widths(c.speed));
    EXPECT_EQ(level._isUsingTube, !c.breaks) << c.speed;
    if (!c.breaks) EXPECT_NEAR(level._trackRun->timeScale, 0.5f, 0.05f);
    if (c.breaks) EXPECT_EQ(level._trackRun->timeScale, 0);
    hand().Release();
  }
}

TEST_F(Tube, MovingBackUpPausesAndThenBreaks) {
  Level0026& level = Start();
  hand().Press(Spot(0, 4.5f));
  hand().MoveTo(Spot(0, 3.5f), Widths(0.8f));
  // Rising 0.2 from the lowest point only pauses the track; the next move makes it 0.32 in all,
  // which breaks the squeeze.
  hand().MoveTo(Spot(0, 3.7f), Widths(0.8f));
  EXPECT_TRUE(level._isUsingTube);
  EXPECT_EQ(level._trackRun->timeScale, 0);
  hand().MoveTo(Spot(0, 3.82f), Widths(0.8f));
  EXPECT_FALSE(level._isUsingTube);
  hand().Release();
}

TEST_F(Tube, LiftingKeepsTheProgressAndANewPressGoesOn) {
  Level0026& level = Start();
  hand().Press(Spot(0, 5));
  hand().MoveTo(Spot(0, 3.5f), Widths(1));
  hand().Release();
  hand().Wait(0.2f);
  EXPECT_FALSE(level._isUsingTube);
  // Taken after a short wait, so the second reading shows that the track stands still while no
  // finger drives it.
  const float kept = level._trackRun->trackTime;
  EXPECT_GT(kept, 0.3f);
  hand().Wait(0.5f);
  EXPECT_EQ(level._trackRun->trackTime, kept);

  // Sliding into the tube from outside starts nothing.
  hand().Press(Spot(3.5f, 4));
  hand().MoveTo(Spot(0, 4), Widths(2));
  hand().MoveTo(Spot(0, 3), Widths(1));
  EXPECT_FALSE(level._isUsingTube);
  EXPECT_EQ(level._trackRun->trackTime, kept);
  hand().Release();

  hand().Press(Spot(0, 4));
  hand().MoveTo(Spot(0, 1), Widths(1));
  EXPECT_GT(level._trackRun->trackTime, kept + 0.5f);
  hand().Release();
}

TEST_F(Tube, SqueezedFarEnoughItFinishesByItselfAndEnds) {
  Level0026& level = Start();
  hand().Press(Spot(0, 5.5f));
  hand().MoveTo(Spot(0, 0.2f), Widths(1.2f));
  hand().Release();
  // One stroke may not be enough. Up to four more follow, and the limit keeps the test from
  // looping forever if progress stalls.
  for (int stroke = 0; stroke < 4 && !level._isFinishedUseTube; ++stroke) {
    hand().Press(Spot(0, 5.5f));
    hand().MoveTo(Spot(0, 0.2f), Widths(1.2f));
    hand().Release();
  }
  ASSERT_TRUE(level._isFinishedUseTube);
  // The finger is up, so the track now runs at normal speed by itself.
  EXPECT_EQ(level._trackRun->timeScale, 1);
  EXPECT_TRUE(hand().WaitUntil(IsEnding, 2));
}

TEST_F(Tube, APauseCountsAsLiftingTheFinger) {
  Level0026& level = Start();
  hand().Press(Spot(0, 4.5f));
  hand().Wait(0.1f);
  ASSERT_TRUE(level._isUsingTube);
  Time::SetScale(0);
  hand().Wait(0.1f);
  EXPECT_FALSE(level._isUsingTube);
  // The hand has not released yet: the pause alone must clear the touch.
  EXPECT_FALSE(level._isTouching);
  Time::SetScale(1);
  hand().Release();
}

}  // namespace
}  // namespace kk::Plinkora::Levels::Lv26
