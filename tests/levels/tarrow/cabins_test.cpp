/*
 * Pushes the three cabins up their rails with a simulated finger and checks their order, their
 * limits and the ending. The level's dictStackCabin tells which stacks are locked, and a cabin can
 * be moved only after those numbered before it. Since a push over the top may slip, Lock repeats
 * it until that entry turns true.
 */
#include "levels/tarrow/cabins/cabins.h"

#include "engine/physics2d/collider.h"
#include "levels/level_test.h"

namespace kk::Tarrow::Game::Level36 {
namespace {

class Cabins : public test::LevelTest {
 protected:
  static Ref<Object> Cabin(int n) {
    return Find("/Stage/Rail" + std::to_string(n) + "/Stack" + std::to_string(n));
  }
  static float Height(int n) { return Cabin(n)->LocalPosition().y; }
  static Ref<Level36> Level() { return Find<Level36>("/Stage"); }

  // Carries the cabin toward that height on its rail, for as long as it follows.
  static void PushTo(Hand& hand, int n, float to) {
    // Heights are local to the rail while the hand works in world positions, so only the
    // difference is added: from -5 to -3 means aiming 2 higher.
    hand.DragOnto(Cabin(n), Cabin(n)->Position2D() + Vec2(0, to - Height(n)));
    hand.Wait(0.5f);
  }
  // Pushes it over the top until it locks; every slip must land half-way down.
  void Lock(Hand& hand, int n) {
    for (int tries = 0; !Level()->dictStackCabin.at("Stack" + std::to_string(n)); ++tries) {
      ASSERT_LT(tries, 30) << "it never locks";
      PushTo(hand, n, -0.7f);
      // A locked cabin stands at kLocked, so it must skip the range checked for a slip.
      if (Level()->dictStackCabin.at("Stack" + std::to_string(n))) break;
      EXPECT_GE(Height(n), -3.5f - 0.01f);
      EXPECT_LE(Height(n), -3 + 0.01f);
    }
    EXPECT_NEAR(Height(n), Level36::kLocked, 0.01f);
    EXPECT_FALSE(Cabin(n)->Get<BoxCollider2D>()->Enabled()) << "a locked cabin cannot be taken";
  }
};

TEST_F(Cabins, ACabinOutOfTurnCannotBeTaken) {
  Hand& hand = Play("Level36");
  for (const int n : {2, 3}) {
    const float low = Height(n);
    PushTo(hand, n, -3);
    EXPECT_EQ(Height(n), low) << "Stack" << n << " before Stack1";
  }
  Lock(hand, 1);
  const float low = Height(3);
  PushTo(hand, 3, -3);
  EXPECT_EQ(Height(3), low) << "Stack3 before Stack2";
  PushTo(hand, 2, -3);
  EXPECT_NEAR(Height(2), -3, 0.1f) << "Stack2 once Stack1 is locked";
}

TEST_F(Cabins, ACabinFollowsTheFingerWithinItsRailAndBumpsBackFromTheBottom) {
  Hand& hand = Play("Level36");
  PushTo(hand, 1, -2.5f);
  EXPECT_NEAR(Height(1), -2.5f, 0.1f);
  EXPECT_FALSE(Level()->dictStackCabin.at("Stack1")) << "short of the top";

  const Vec2 at = Cabin(1)->Position2D();
  // From about -2.5 this aims at -8.5, well past the bottom; the cabin has to come back to -6.5.
  hand.Drag(at, at - Vec2(0, 6));
  hand.Wait(0.3f);
  EXPECT_NEAR(Height(1), -6.5f, 0.01f) << "past the bottom";
  EXPECT_TRUE(Level()->isAudioBot);
  PushTo(hand, 1, -5);
  EXPECT_FALSE(Level()->isAudioBot) << "back on its rail";
}

TEST_F(Cabins, WhenAllThreeAreLockedTheCatCheersAndTheLevelEndsThreeSecondsLater) {
  Hand& hand = Play("Level36");
  Lock(hand, 1);
  Lock(hand, 2);
  EXPECT_FALSE(Level()->isWinLevel);
  Lock(hand, 3);
  // Waiting for the win first makes the three seconds below count from the cheer, not from the
  // last push.
  EXPECT_TRUE(hand.WaitUntil([] { return Level()->isWinLevel; }, 0.5f));
  EXPECT_FALSE(IsEnding());
  EXPECT_TRUE(hand.WaitUntil(IsEnding, 3.2f));
}

}  // namespace
}  // namespace kk::Tarrow::Game::Level36
