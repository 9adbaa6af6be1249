/*
 * Throws or places bottles and waits for the level to unlock, end or stay open. Stand sets a pose
 * directly, so the standing rules are tested without depending on how a throw happens to land.
 */
#include "levels/plinkora/bottle_flip/bottle_flip.h"

#include "levels/level_test.h"

namespace kk::Plinkora {
namespace {

class BottleFlip : public test::LevelTest {
 protected:
  // Lets it fall from just above the ground.
  static void Stand(std::string_view name, float x, float degrees) {
    const auto body = Find<Rigidbody2D>(name);
    body->SetRotation(degrees);
    body->SetPosition({x, -2.7f});
    body->Stop();
  }
};

TEST_F(BottleFlip, AThrowLocksTheBottleUntilItIsDownAndRaisesTheHelp) {
  Hand& hand = Play("Level6");
  const auto level = Find<Level006>("Stage");
  const auto& locked = level->BottleDraggable->isPreventDrag;
  // Both curves rise from 0 at 0 to 1 at 10, so a first flip reads 1 / 10 = 0.1, giving the help
  // force of -0.1 and the drag of 0.1 below.
  level->helpForceStrengthPerFlip = level->angularDragPerFlip = Curve::Linear(0, 0, 10, 1);

  hand.Flick(level->bottleRb, {0, 3});
  EXPECT_TRUE(locked.Value());
  EXPECT_FLOAT_EQ(level->_helpForce.y, -0.1f);
  EXPECT_FLOAT_EQ(level->bottleRb->angularDrag, 0.1f);

  EXPECT_TRUE(hand.WaitUntil([&] { return !locked.Value(); }, 4));
  EXPECT_EQ(level->dotsRenderer->color, level->colorDotsPassed);
}

TEST_F(BottleFlip, OnlyStandingOnItsFootWinsWithOrWithoutTheGoalLine) {
  Hand& hand = Play("Level6");
  Stand("Water", 0, 180);
  EXPECT_FALSE(hand.WaitUntil(IsEnding, 3));
  // A full turn must count as upright just as 0 does, since a flipped bottle can come down with
  // whole turns in its angle.
  Stand("Water", 0, 360);
  EXPECT_TRUE(hand.WaitUntil(IsEnding, 3));
}

TEST_F(BottleFlip, EveryBottleMustStand) {
  Hand& hand = Play("SpecialLevel9");
  Stand("Lemonade", -3, 0);
  Stand("BerryPop", 0, 0);
  EXPECT_FALSE(hand.WaitUntil(IsEnding, 3));
  Stand("MelonPop", 3, 0);
  EXPECT_TRUE(hand.WaitUntil(IsEnding, 3));
  EXPECT_TRUE(Find<BodyDrag2D>("Lemonade")->isPreventDrag.Value());
}

}  // namespace
}  // namespace kk::Plinkora
