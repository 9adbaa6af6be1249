/*
 * Drops water on a duck's eyes in Level24 and checks hits, misses, the pause during a fall and the
 * winning end. The dropper's x comes from a curve, not from the tap, so tests aim by replacing
 * that curve. `_isDropping` spans one fall, and DropOnce() returns when it clears.
 */
#include "levels/plinkora/eye_drops/eye_drops.h"

#include "levels/level_test.h"

namespace kk::Plinkora::Levels::EyeDrop {
namespace {

class EyeDrops : public test::LevelTest {
 protected:
  // The duck sits still and the dropper hangs where it is put.
  Hand& Start() {
    Hand& hand = Play("Level24");
    level = Find<LevelEyeDrop>("Stage");
    level->curveDuckRotateAngle = Curve::Constant(0);
    hand.Wait(0.1f);
    return hand;
  }
  void HoldOver(Ref<SpriteRenderer> eye) const {
    // The eye's x is read once, which holds because Start() has stopped the duck's turning.
    level->curveHandPositionX = Curve::Constant(eye->object()->Position().x);
  }
  // Taps, and waits for the drop to meet something.
  void DropOnce(Hand& hand) const {
    // Gives the dropper time to reach its new x, since it stands still once the drop is falling.
    hand.Wait(0.1f);
    hand.TapAt(Spot(Vec2(0, -3)));
    ASSERT_TRUE(level->_isDropping);
    ASSERT_TRUE(hand.WaitUntil([this] { return !level->_isDropping; }, 3));
  }

  Ref<LevelEyeDrop> level;
};

TEST_F(EyeDrops, ADropWetsADryEyeOnlyAndAnythingElseIsAMiss) {
  Hand& hand = Start();
  HoldOver(level->eyeLeft);
  DropOnce(hand);
  EXPECT_TRUE(level->eyeLeft->Enabled());
  EXPECT_FALSE(level->eyeRight->Enabled());
  EXPECT_TRUE(level->vfxDropSuccess->IsPlaying());

  // Again on the wet one, and then beside the duck, onto the floor.
  for (const float x : {level->eyeLeft->object()->Position().x, 3.5f}) {
    level->curveHandPositionX = Curve::Constant(x);
    DropOnce(hand);
    EXPECT_TRUE(level->vfxDropFail->IsPlaying()) << x;
    EXPECT_FALSE(level->eyeRight->Enabled()) << x;
    EXPECT_FALSE(level->drop->object()->IsActive());
  }
  hand.Wait(2);
  EXPECT_FALSE(IsEnding());
}

TEST_F(EyeDrops, WhileADropFallsTheDropperStandsStillAndTapsAreIgnored) {
  // No HoldOver() here: the dropper must keep its own moving curve, or an unchanged x would prove
  // nothing about the fall.
  Hand& hand = Start();
  hand.TapAt(Spot(Vec2(0, -3)));
  const float handX = level->handTransform->Position().x;
  hand.Wait(0.2f);
  const float y = level->dropRb->Position().y;
  hand.TapAt(Spot(Vec2(0, -3)));
  EXPECT_LT(level->dropRb->Position().y, y);
  EXPECT_FLOAT_EQ(level->handTransform->Position().x, handX);
  ASSERT_TRUE(hand.WaitUntil([this] { return !level->_isDropping; }, 3));
  hand.Wait(0.3f);
  EXPECT_NE(level->handTransform->Position().x, handX);
}

TEST_F(EyeDrops, TheSecondWetEyeSendsTheDropperAwayAndWins) {
  Hand& hand = Start();
  HoldOver(level->eyeRight);
  DropOnce(hand);
  HoldOver(level->eyeLeft);
  DropOnce(hand);
  EXPECT_TRUE(level->_isCanEndLevel);
  // Both times run one after the other, so the dropper is at its end position here while the
  // level's final delay may still be running.
  hand.Wait(level->delayVfxEnd + level->durationTweenHandOnEnd + 0.1f);
  EXPECT_NEAR(Distance(level->handTransform->Position(), level->handPositionOnEnd), 0, 1e-3f);
  EXPECT_TRUE(hand.WaitUntil(IsEnding, level->delayEndLevel + 0.2f));
}

}  // namespace
}  // namespace kk::Plinkora::Levels::EyeDrop
