/*
 * Covers the level where balls are flicked at a moving bucket: which swipes throw, how the next
 * ball arrives, which goals count and how the bucket moves. The first test throws through the
 * simulated hand. The goal tests drop balls straight into the catch instead, so that counting does
 * not depend on aim.
 */
#include "levels/main/ball_flick/ball_flick.h"

#include "engine/physics3d/collider.h"
#include "levels/level_test.h"

namespace kk {
namespace {

using WqScripts::Level37;
using BallFlick = test::LevelTest;

Ref<Level37> Level() { return FindFirst<Level37>(); }

// A ball dropped straight into the bucket's catch.
Ref<Object> DropIn(Ref<Level37> level, std::string tag = "Player") {
  // The catch is the level's own collider, and a ball made at its centre is inside from the start.
  const Vec3 mouth = level->Get<Collider3D>()->WorldShape().center;
  const Ref<Object> ball = Instantiate(level->ballObject, mouth, Quat(1, 0, 0, 0));
  ball->tag = std::move(tag);
  return ball;
}

TEST_F(BallFlick, OnlyASwipeOfMoreThanAUnitThrowsOnceAndTheReleaseBringsTheNextBall) {
  Hand& hand = Play("SpecialLevel2");
  const auto level = Level();
  const Ref<Object> ball = level->currentBall;
  const Vec3 from(0, 0, -0.6f);

  // Short of a unit over the grass, and held there: nothing, and its release does nothing.
  hand.Press(from);
  // The swipe is measured along z over the grass: 0.9 falls short of the one unit needed, and 1.2
  // below passes it.
  hand.MoveTo(from + Vec3(0, 0, 0.9f), Hand::kEasySpeed);
  hand.Wait(0.2f);
  EXPECT_FALSE(level->isDragging);
  hand.Release();
  hand.Wait(0.3f);
  EXPECT_EQ(level->currentBall, ball);
  EXPECT_LT(Length(level->currentRigidbody->Velocity()), 0.1f);

  hand.Press(from);
  hand.MoveTo(from + Vec3(0, 0, 1.2f), Hand::kEasySpeed);
  EXPECT_TRUE(level->isDragging);
  hand.Wait(0.1f);
  const Vec3 flying = ball->Get<Rigidbody3D>()->Velocity();
  EXPECT_GT(flying.y, 5);
  EXPECT_GT(flying.z, 3);

  // Back and out again in the same press: no second push.
  hand.MoveTo(from, Hand::kEasySpeed);
  // Swings 0.8 to the side this time, so a second push would show in the ball's x velocity.
  hand.MoveTo(from + Vec3(0.8f, 0, 1.2f), Hand::kEasySpeed);
  EXPECT_NEAR(ball->Get<Rigidbody3D>()->Velocity().x, flying.x, 0.05f);
  EXPECT_EQ(level->currentBall, ball);

  hand.Release();
  hand.Wait(Hand::kFrame);
  EXPECT_NE(level->currentBall, ball);
  EXPECT_FALSE(level->isDragging);
  EXPECT_LT(Distance(level->currentBall->Position(), level->startPoint), 0.3f);
  hand.Wait(Level37::kBallSeconds + 0.1f);
  EXPECT_FALSE(ball);  // gone five seconds after its release
}

TEST_F(BallFlick, AGoalInTheCooldownIsNotCounted) {
  Hand& hand = Play("SpecialLevel2");
  const auto level = Level();
  DropIn(level);
  hand.Wait(0.1f);
  EXPECT_EQ(level->currentCount, 1);
  // Brings the second ball about half a second after the first, inside the cooldown; the wait of
  // one second further down outlasts it.
  hand.Wait(0.4f);
  DropIn(level);
  hand.Wait(0.1f);
  EXPECT_EQ(level->currentCount, 1);
  hand.Wait(1);
  const Ref<Object> stranger = DropIn(level, "Untagged");  // counts only what is tagged
  hand.Wait(0.1f);
  EXPECT_EQ(level->currentCount, 1);
  // Removed so that it is not in the way of the next ball, which is made at the same spot.
  DestroyNow(stranger);
  DropIn(level);
  hand.Wait(0.1f);
  EXPECT_EQ(level->currentCount, 2);
}

TEST_F(BallFlick, TheGoalSpeedsUpWithEachGoalAndTurnsAtItsLimits) {
  Hand& hand = Play("SpecialLevel2");
  const auto level = Level();
  // Measures the speed over one frame, so the target must start well clear of its limits or a turn
  // would spoil the result.
  const auto speed = [&] {
    const float before = level->target->Position().x;
    hand.Wait(Hand::kFrame);
    return std::abs(level->target->Position().x - before) / Hand::kFrame;
  };
  level->target->SetPosition(Vec3(0, 0, 9));
  EXPECT_NEAR(speed(), level->speedTarget, 0.01f);
  // The speed is multiplied by the goals so far plus one: 2 goals give 3 times the base speed.
  level->currentCount = 2;
  EXPECT_NEAR(speed(), 3 * level->speedTarget, 0.01f);

  level->target->SetPosition(Vec3(level->limitXRight, 0, 9));
  hand.Wait(Hand::kFrame);
  EXPECT_LT(level->target->Position().x, level->limitXRight);
  EXPECT_EQ(level->direction, -1);

  // With 2 goals counted, a target of 1 is already reached, and the bucket has to stand still.
  level->targetCount = 1;
  const Vec3 still = level->target->Position();
  hand.Wait(0.5f);
  EXPECT_EQ(level->target->Position(), still);
}

TEST_F(BallFlick, EnoughGoalsWin) {
  Hand& hand = Play("SpecialLevel2");
  const auto level = Level();
  for (int i = 0; i < level->targetCount; ++i) {
    EXPECT_FALSE(IsEnding());
    DropIn(level);
    // Waits out the cooldown, without which the next goal would not count.
    hand.Wait(level->delayTime + 0.1f);
  }
  EXPECT_TRUE(IsEnding());
}

}  // namespace
}  // namespace kk
