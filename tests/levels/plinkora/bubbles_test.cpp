#include "levels/plinkora/bubbles/bubbles.h"

#include <cmath>
#include <numbers>

#include "engine/render/camera.h"
#include "levels/level_test.h"

namespace kk::Plinkora::Levels::PokeBubble {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

TEST(BubbleWobble, TheRestartPhaseIsFiniteAndInOneTurnForAnyStretch) {
  struct Case {
    float stretch, amplitude, frequency, offset;
  };
  const Case cases[] = {
      {0.1f, 0.1f, 2, kPi / 4},                    // at the top of the swing
      {0.1f * 1.0000003f, 0.1f, 2, kPi / 4},       // a hair past it, from rounding
      {-0.1f * 1.0000003f, 0.1f, 2, 3 * kPi / 4},  // and past the bottom
      {-0.05f, 0.1f, 1, 2 * kPi - kPi / 6},        // below zero: brought into the turn
      {0, 0.1f, 4, 0},                             // still
      {0.05f, 0, 1, 0},                            // no wobble at all
  };
  for (const Case& c : cases) {
    const float offset = Bubble::TimeOffsetFor(c.stretch, c.amplitude, c.frequency);
    EXPECT_TRUE(std::isfinite(offset)) << c.stretch;
    EXPECT_NEAR(offset, c.offset, 1e-4f) << c.stretch;
  }
}

TEST(BubbleWobble, SmallBubblesAreToughestByDefault) {
  const LevelPokeBubble defaults;
  EXPECT_FLOAT_EQ(defaults.mapBubbleSizeToHP.Evaluate(1), 7);
  EXPECT_FLOAT_EQ(defaults.mapBubbleSizeToHP.Evaluate(3), 1);
  EXPECT_FLOAT_EQ(defaults.clawDamage, 1);
  EXPECT_FLOAT_EQ(defaults.elbowDamage, 0.5f);
}

class BubblesLevel : public test::LevelTest {
 protected:
  Ref<LevelPokeBubble> Level() { return Find<LevelPokeBubble>("Stage"); }

  // The bubbles on screen, and those still waiting to be blown.
  static std::vector<Ref<Bubble>> All() { return FindAll<Bubble>(Among::All); }
};

TEST_F(BubblesLevel, ABubbleMeetsNothingUntilItIsWhollyInView) {
  Hand& hand = Play("Level58");
  const auto bubble = Level()->_bubbles.front();
  EXPECT_FALSE(bubble->bubbleCollider->Enabled());  // the last one is blown first

  const float radius = bubble->bubbleCollider->Radius();
  const float halfHeight = Camera::Main()->orthographicSize;
  bubble->Show(Vec2(0, halfHeight - radius + 0.2f), 1, 3, Color(1, 1, 1, 1), Vec2(0, 0), nullptr);
  bubble->rb->simulated = false;
  hand.Wait(0.1f);
  EXPECT_FALSE(bubble->bubbleCollider->Enabled());

  bubble->object()->SetPosition(Vec2(0, halfHeight - radius - 0.05f));
  hand.Wait(0.05f);
  EXPECT_TRUE(bubble->bubbleCollider->Enabled());
}

TEST_F(BubblesLevel, AClawPokeTakesOneHitPointOffTheBubbleUnderTheFinger) {
  Hand& hand = Play("Level58");
  const auto level = Level();
  Ref<Bubble> bubble;
  ASSERT_TRUE(hand.WaitUntil(
      [&] {
        for (const auto b : level->_bubbles) {
          const bool aside = std::abs(b->object()->Position2D().x) > 1;
          if (b->bubbleCollider->Enabled() && b->HP() >= 2 && aside) bubble = b;
        }
        return bool(bubble);
      },
      3));
  bubble->rb->SetVelocity({0, 0});
  const float before = bubble->HP();
  const bool right = bubble->object()->Position2D().x > 0;
  hand.Press(Spot(bubble->object()->Position2D()));
  ASSERT_TRUE(hand.WaitUntil([&] { return !bubble || bubble->HP() < before; }, 2));
  ASSERT_TRUE(bubble);
  EXPECT_FLOAT_EQ(bubble->HP(), before - level->clawDamage);
  EXPECT_EQ(level->_isUseRightHand, right);
}

TEST_F(BubblesLevel, TheLevelEndsOnlyOnceEveryBubbleHasBeenBlownAndPopped) {
  Hand& hand = Play("Level58");
  const auto level = Level();
  const int count = level->bubbleCount;
  ASSERT_EQ(static_cast<int>(All().size()), count);

  // Popping the ones already out, while more are still to come.
  for (const auto bubble : All()) {
    if (bubble->bubbleCollider->Enabled()) bubble->Damage(100);
  }
  hand.Wait(0.1f);
  EXPECT_LT(static_cast<int>(All().size()), count);
  EXPECT_FALSE(level->_bubbles.empty());
  EXPECT_FALSE(IsEnding());

  ASSERT_TRUE(hand.WaitUntil([&] { return level->_bubbles.front()->bubbleCollider->Enabled(); },
                             level->delaySpawnBubble * count + 2));
  for (const auto bubble : All()) {
    bubble->Damage(100);
    bubble->Damage(100);  // a popped bubble raises nothing more
  }
  hand.Wait(0.1f);
  EXPECT_TRUE(level->_bubbles.empty());
  EXPECT_TRUE(All().empty());
  EXPECT_FALSE(IsEnding());
  EXPECT_TRUE(hand.WaitUntil(IsEnding, level->delayEndLevel + 0.5f));

  // Both paws go back to rest once the level is ending, held finger or not.
  hand.Press(Spot(Vec2(2, 2)));
  hand.Wait(1);
  EXPECT_NEAR(level->handTransformRight->Position().y, level->handPositionNotUse.y, 0.2f);
  EXPECT_NEAR(level->handTransformLeft->Position().x, -level->handPositionNotUse.x, 0.2f);
}

TEST_F(BubblesLevel, RapidTapsSoundTheReachOnceThenEveryFourthUnlessThePauseRunsOut) {
  Hand& hand = Play("Level58");
  const auto level = Level();
  const auto tap = [&] {
    hand.Press(Spot(Vec2(-2, 0)));
    hand.Wait(0.02f);
    hand.Release();
    hand.Wait(0.02f);
  };
  // A hand taps six times a second at most: a longer pause lets the count rule show.
  level->durationBlockPlaySfxHandAppear = 2;
  hand.Wait(level->durationBlockPlaySfxHandAppear);  // the level's start counts as a sound
  std::vector<bool> sounded;
  for (int i = 0; i < 9; ++i) {
    const float last = level->_lastTimePlaySfxHandAppear;
    tap();
    sounded.push_back(level->_lastTimePlaySfxHandAppear != last);
  }
  EXPECT_EQ(sounded,
            (std::vector<bool>{true, false, false, false, true, false, false, false, true}));

  tap();
  EXPECT_EQ(level->_countTouchFropmLastPlaySfxHandAppear, 1);
  hand.Wait(level->durationBlockPlaySfxHandAppear);
  const float last = level->_lastTimePlaySfxHandAppear;
  tap();
  EXPECT_NE(level->_lastTimePlaySfxHandAppear, last);
  EXPECT_EQ(level->_countTouchFropmLastPlaySfxHandAppear, 0);
}

}  // namespace
}  // namespace kk::Plinkora::Levels::PokeBubble
