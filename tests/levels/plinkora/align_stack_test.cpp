/*
 * Plays the level through a simulated hand and checks when a ring counts as home, how far it can
 * be dragged and when it locks. Start has to run first in a test, because it loads the level and
 * sets `ring`, which PutAt and X work on.
 */
#include "levels/plinkora/align_stack/align_stack.h"

#include "levels/level_test.h"

namespace kk::Plinkora::Levels::AlignStack {
namespace {

class AlignStack : public test::LevelTest {
 protected:
  Hand& Start() {
    Hand& hand = Play("Level28");
    ring = Find<StackItemToAlign>("Tower/Ring3");
    return hand;
  }
  void PutAt(float localX) const {
    Vec3 local = ring->object()->LocalPosition();
    local.x = localX;
    ring->object()->SetLocalPosition(local);
  }
  float X() const { return ring->object()->LocalPosition().x; }

  Ref<StackItemToAlign> ring;
};

// Taken and let go where it lies: only strictly inside the radius does it count and glide home.
TEST_F(AlignStack, OnlyAReleaseStrictlyInsideTheRadiusGlidesHome) {
  Hand& hand = Start();
  const float radius = ring->radiusSnapThreshold;
  // The radius itself must miss on both sides, so a `<=` in the snap check would fail here. The
  // half second gives a wrong glide time to show in X.
  for (const float x : {radius, -radius, 2 * radius}) {
    PutAt(x);
    ASSERT_TRUE(hand.Tap(ring));
    hand.Wait(0.5f);
    EXPECT_FALSE(ring->IsOnSatifyPosition()) << x;
    EXPECT_FLOAT_EQ(X(), x);
  }
  PutAt(-0.98f * radius);
  ASSERT_TRUE(hand.Tap(ring));
  EXPECT_TRUE(ring->IsOnSatifyPosition());
  hand.Wait(0.5f);
  EXPECT_NEAR(X(), 0, 1e-3f);
}

TEST_F(AlignStack, APressTakesItOffTheLineAndADragStopsAtTheClamp) {
  Hand& hand = Start();
  PutAt(0);
  ASSERT_TRUE(hand.Grab(ring));
  EXPECT_FALSE(ring->IsOnSatifyPosition());
  const float y = ring->object()->LocalPosition().y;
  hand.MoveBy({9, 1});
  EXPECT_FLOAT_EQ(X(), ring->clampPositionX);
  EXPECT_FLOAT_EQ(ring->object()->LocalPosition().y, y);
  hand.MoveBy({-18, 0}, Hand::kTopSpeed);
  EXPECT_FLOAT_EQ(X(), -ring->clampPositionX);
  hand.Release();
}

TEST_F(AlignStack, ABlockLetsGoAtOnceAndRefusesPresses) {
  Hand& hand = Start();
  ASSERT_TRUE(hand.Grab(ring));
  // The modifier stays on to the end of the test, so the second Grab still succeeds as a touch but
  // starts no drag.
  ring->isPreventDrag.AddModifier(1);
  EXPECT_FALSE(ring->IsDragging());
  const float x = X();
  hand.MoveBy({-1, 0});
  hand.Release();
  ASSERT_TRUE(hand.Grab(ring));
  EXPECT_FALSE(ring->IsDragging());
  hand.MoveBy({-1, 0});
  hand.Release();
  EXPECT_FLOAT_EQ(X(), x);
}

TEST_F(AlignStack, TheLastRingHomeWinsAndLocksThemAll) {
  Hand& hand = Start();
  const auto rings = FindAll<StackItemToAlign>();
  for (const auto each : rings) {
    if (each == rings.back()) continue;
    // PutAt moves whatever `ring` refers to, so it is pointed at each one in turn.
    ring = each;
    PutAt(0);
    ASSERT_TRUE(hand.Tap(each));
  }
  hand.Wait(1.5f);
  EXPECT_FALSE(IsEnding());

  ring = rings.back();
  PutAt(0.05f);
  ASSERT_TRUE(hand.Tap(ring));
  // Read with no wait after the tap: the lock comes with the release, while the ending may take up
  // to two seconds more.
  for (const auto each : rings) EXPECT_TRUE(each->isPreventDrag.Value());
  EXPECT_TRUE(hand.WaitUntil(IsEnding, 2));
}

}  // namespace
}  // namespace kk::Plinkora::Levels::AlignStack
