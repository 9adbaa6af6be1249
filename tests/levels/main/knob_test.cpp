/*
 * Turns a dial by circling it with the finger and checks that the level is won when the dial is
 * let go close enough to its end angle. Dial looks up the object to turn, and Round gives screen
 * spots on a circle about it, so that drags can follow an arc. Where only the win or the press
 * matters, the tests set the rotation speed to zero and the angle by hand.
 */
#include "levels/main/knob/knob.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "levels/level_test.h"

namespace kk {
namespace {

using WqScripts::Level32;
using WqScripts::RotateObject;
using Knob = test::LevelTest;

// The dial is looked up on each call, so the result belongs to the level now running, even after
// another Play.
Ref<Object> Dial() { return FindFirst<Level32>()->objectTarget; }

// A spot at that angle round the dial, in degrees, on the screen.
Spot Round(float degrees) {
  // The circle has a radius of 150 screen pixels, with 0 degrees to the right of the dial and 90
  // above it.
  const Vec2 middle = Vec2(Camera::Main()->WorldToScreen(Dial()->Position()));
  const float r = Radians(degrees);
  return Spot::OnScreen(middle + 150.f * Vec2(std::cos(r), std::sin(r)));
}

TEST_F(Knob, ItWinsOnlyWhenLetGoInsideTheTolerance) {
  struct Case {
    float end, at;
    bool wins;
  };
  // The tolerance is 0.1 degrees: 180.09 is inside, while 180.1 is at the edge and loses. In the
  // last case 359.95 is only 0.05 from 0 once the full turn is allowed for, though plain
  // subtraction gives 359.95.
  for (const Case& c : {Case{180, 180.09f, true}, Case{180, 180.1f, false},
                        Case{180, 179.91f, true}, Case{0, 359.95f, true}}) {
    Hand& hand = Play("SpecialLevel8");
    const auto level = FindFirst<Level32>();
    Dial()->Get<RotateObject>()->rotationSpeed = 0;  // so that the press itself turns nothing
    level->threadhold = 0.1f;
    level->endRotate = c.end;
    Dial()->SetAngle(c.at);
    hand.Tap(Dial());
    hand.Wait(0.1f);
    EXPECT_EQ(IsEnding(), c.wins) << c.end << " at " << c.at;
  }
}

TEST_F(Knob, ADragTurnsForThreeSecondsRestsForOneAndAtMostItsSpeedAFrame) {
  Hand& hand = Play("SpecialLevel8");
  const auto turner = Dial()->Get<RotateObject>();
  const auto level = FindFirst<Level32>();
  level->endRotate = 90;  // out of the way
  float around = 0;
  hand.Press(Round(around));
  // This steers round the dial frame by frame and returns how far it turned, with its sign. The
  // result is folded into -180 to 180, so a single call must turn the dial less than half a turn.
  const auto go = [&](float seconds, float perFrame) {
    const float before = Dial()->Angle();
    for (float t = 0; t < seconds; t += Hand::kFrame) {
      around += perFrame;
      hand.Steer(Round(around));
    }
    return std::remainder(Dial()->Angle() - before, 360.f);
  };
  // Three degrees a frame round the dial count as one.
  const float turned = go(0.5f, 3);
  // Half a second is about thirty steps, and each turns the dial by its speed at most, however far
  // the finger went.
  EXPECT_LE(turned, 31 * turner->rotationSpeed);
  EXPECT_GE(turned, 28 * turner->rotationSpeed);
  // This brings the drag to 3.1 seconds, just past the three of turning. The next 0.8 lie within
  // the second of rest, and the short wait after them takes the time past 4.
  go(2.6f, -1);
  EXPECT_NEAR(go(0.8f, 1), 0, 1e-3f);  // resting
  hand.Wait(0.2f);
  EXPECT_GT(std::abs(go(0.5f, 1)), 10);  // and at it again
}

TEST_F(Knob, ThePressIsIgnoredOnceTheLevelIsEnding) {
  Hand& hand = Play("SpecialLevel8");
  const auto level = FindFirst<Level32>();
  const auto turner = Dial()->Get<RotateObject>();
  EXPECT_EQ(level->car->Position(), Level32::kCarStart);
  turner->rotationSpeed = 0;
  Dial()->SetAngle(level->endRotate);
  hand.Tap(Dial());
  ASSERT_TRUE(IsEnding());
  hand.Wait(0.6f);

  int grips = 0;
  // The listener is set only after the win, so the grip of the winning tap is not counted. It
  // refers to a local variable and so has to be removed before the test returns.
  audio::SetListener(
      [&](const audio::Played& played) { grips += played.clip == turner->startSound; });
  const float angle = Dial()->Angle();
  hand.Press(Round(40));
  hand.MoveTo(Round(80));
  EXPECT_EQ(grips, 0);
  EXPECT_EQ(Dial()->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(Dial()->Angle(), angle);
  audio::SetListener(nullptr);
  EXPECT_LT(level->car->Position().y, Level32::kCarStart.y - 10);  // driving past
}

TEST_F(Knob, TheRumbleSwitchStepsThroughTen) {
  Play("SpecialLevel8");
  const auto turner = Dial()->Get<RotateObject>();
  // Ten steps bring the setting back to 0, and the eleventh makes it 1 and shows it in the text.
  for (int i = 1; i <= 10; ++i) turner->SetHaptic();
  EXPECT_EQ(turner->currentHaptics, 0);
  turner->SetHaptic();
  EXPECT_EQ(turner->currentHaptics, 1);
  EXPECT_EQ(turner->text->text, "1");
}

}  // namespace
}  // namespace kk
