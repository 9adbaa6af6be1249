/*
 * Checks the ball, the paddle, the crate's planks and the duck count of Level13. Some tests call a
 * collision handler directly, which gives a contact an exact velocity or partner without steering
 * the ball there; others let the level run and read the outcome. Start loads the level anew, so
 * objects must be looked up again after each call.
 */
#include "levels/main/paddle/paddle.h"

#include <cmath>

#include "levels/level_test.h"

namespace kk {
namespace {

using Level_13::BallController;
using Level_13::BoxPartController;
using Level_13::PaddleController;

class Paddle : public test::LevelTest {
 protected:
  Ref<Level13> Start(Vec2 size = {540, 960}) {
    Play("Level13", 1, size);
    return Find<Level13>("/Stage");
  }
  static void Hit(Ref<Object> thing, Ref<Object> by) {
    // The contact goes straight to the plank's handler with `by` as the other body, so a hit takes
    // effect without waiting for a physics step.
    ContactListener2D& listener = *thing->Get<BoxPartController>();
    listener.OnCollisionEnter({.object = by});
  }
};

TEST_F(Paddle, TheBallIsFasterOnABiggerScreen) {
  float speeds[2];
  int n = 0;
  // The diagonals are about 1101 and 1219, so the second screen is the bigger one although it is
  // narrower.
  for (const Vec2 size : {Vec2(540, 960), Vec2(480, 1120)}) {
    Start(size);
    const auto ball = Find<BallController>("/Canvas/Ball");
    const Vec2 display = ball->paddle->canvas->DisplaySize();
    // The speed is the display's diagonal divided by `speed`, so a larger `speed` makes a slower
    // ball.
    EXPECT_FLOAT_EQ(ball->currentSpeed, Length(display) / ball->speed);
    speeds[n++] = ball->currentSpeed;
  }
  EXPECT_GT(speeds[1], speeds[0]);
}

TEST_F(Paddle, AContactKeepsTheSpeedAndNudgesAFlightAlongAnAxis) {
  Start();
  const auto ball = Find<BallController>("/Canvas/Ball");
  struct Case {
    float degrees;
    bool nudged;
  };
  // Flights close to an axis are nudged: -92.5 is 2.5 degrees off the vertical and is turned,
  // while 86 and -176 are 4 degrees off an axis and keep their direction.
  for (const auto& [degrees, nudged] :
       {Case{45, false}, Case{-135, false}, Case{88, true}, Case{-92.5f, true}, Case{2, true},
        Case{178, true}, Case{-176, false}, Case{86, false}}) {
    const float s = ball->currentSpeed;
    // The factor 0.7 starts the ball too slow, so the length check below proves that the contact
    // restores currentSpeed.
    const Vec2 before = Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees))) * s * 0.7f;
    ball->rb->SetVelocity(before);
    ContactListener2D& listener = *ball;
    listener.OnCollisionEnter({});
    const Vec2 after = ball->rb->Velocity();
    EXPECT_NEAR(Length(after), s, 1e-3f) << degrees;
    // The plain difference needs no wrapping at 180: the nudge turns 178 downwards, away from the
    // seam, and -176 is not turned.
    const float turned = std::abs(Degrees(std::atan2(after.y, after.x)) - degrees);
    EXPECT_EQ(turned > 1, nudged) << degrees;
    if (nudged) {
      // Pushed on along the axis it was nearly off, in the way it was already going.
      const bool vertical = std::abs(std::abs(degrees) - 90) < 3;
      const float component = vertical ? after.x : after.y;
      const float was = vertical ? before.x : before.y;
      EXPECT_EQ(component > 0, was > 0) << degrees;
    }
  }
}

TEST_F(Paddle, APlankCracksAtTheBallsFirstHitAndGoesAtTheSecond) {
  const auto level = Start();
  const Ref<Object> plank = Find("/Canvas/Crate/TopLeft");
  const Ref<Object> ball = Find("/Canvas/Ball");
  const auto part = plank->Get<BoxPartController>();

  Hit(plank, Find("/Canvas/Duck"));  // only the ball counts
  EXPECT_EQ(part->currentState, 0);
  Hit(plank, ball);
  EXPECT_EQ(part->currentState, 1);
  EXPECT_FALSE(part->partNormal->IsActive());
  EXPECT_TRUE(part->partBroken->IsActive());
  Hit(plank, ball);
  session().hand().Wait(0.05f);
  // A Ref tests false once its object is destroyed, which is how the plank's removal shows.
  EXPECT_FALSE(plank);
  EXPECT_EQ(level->currentState, 1);
  EXPECT_FALSE(IsEnding());  // the crate does not win; the duck does
}

TEST_F(Paddle, EachDuckCountsOnce) {
  const auto level = Start();
  // With a target of two, counting the same duck twice would already end the level.
  level->targetPoint = 2;
  const Ref<Object> duck = Find("/Canvas/Duck");
  level->CompleteDuck(duck);
  level->CompleteDuck(duck);
  session().hand().Wait(0.1f);
  EXPECT_EQ(level->listDuck.size(), 1u);
  EXPECT_FALSE(IsEnding());
  // The tub serves as the second duck, being a different object from the first.
  level->CompleteDuck(Find("/Canvas/Tub"));
  session().hand().Wait(0.1f);
  EXPECT_TRUE(IsEnding());
}

TEST_F(Paddle, ThePaddleStaysClearOfEitherSide) {
  for (const float way : {1.f, -1.f}) {
    Start();
    const auto paddle = Find<PaddleController>("/Canvas/Paddle");
    Hand& hand = session().hand();
    ASSERT_TRUE(hand.Grab(Find("/Canvas/Paddle/Art")));
    // The hand travels 8 units, far enough that the paddle's limit and not the hand decides where
    // it stops.
    hand.MoveBy({way * 8, 0}, Hand::kTopSpeed);
    hand.Release();
    const float half = paddle->canvas->Size().x / 2;
    // The limit is half the canvas width less the margin, on either side: a canvas 1000 wide would
    // give 500 less kEdgeMargin.
    EXPECT_FLOAT_EQ(paddle->rectTransform->AnchoredPosition().x,
                    way * (half - PaddleController::kEdgeMargin));
  }
}

TEST_F(Paddle, ABallPastThePaddleComesBackFromUnderTheCrate) {
  Start();
  const auto ball = Find<BallController>("/Canvas/Ball");
  float lowest = 100;
  bool served = false;
  // Ten seconds pass in steps of a sixtieth, with the paddle left untouched so that the ball can
  // get past it.
  for (int frame = 0; frame < 600; ++frame) {
    session().hand().Wait(1.f / 60);
    const float y = ball->object()->Position().y;
    lowest = std::min(lowest, y);
    // A high position counts only after the ball has been below -6.5, so its starting place cannot
    // pass for a return.
    if (y > 0.5f && lowest < -6.5f) served = true;
  }
  EXPECT_TRUE(served);
  EXPECT_GT(ball->object()->Position().y, -8.5f);
  EXPECT_NEAR(Length(ball->rb->Velocity()), ball->currentSpeed, 1e-3f);
}

}  // namespace
}  // namespace kk
