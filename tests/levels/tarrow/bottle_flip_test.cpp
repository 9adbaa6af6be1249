/*
 * Plays the picnic level with simulated flicks and checks which gestures launch the bottle, when
 * the level agrees to end, and how luck grows with the swipes. Play starts the level afresh for a
 * gesture or a seed; the tests then read the level's swipe count and the bottle's position and
 * rotation. Settle must run between two swipes, so that the next one meets a bottle at rest.
 */
#include "levels/tarrow/bottle_flip/bottle_flip.h"

#include "levels/level_test.h"

namespace kk::Tarrow::Game::Level6 {
namespace {

class PicnicBottle : public test::LevelTest {
 protected:
  static Ref<Level6> Level() { return Find<Level6>("/Stage"); }
  static Ref<Object> Bottle() { return Find("/Bottle"); }

  // Waits for the bottle to come down and lie still.
  static void Settle(Hand& hand) {
    const auto body = Bottle()->Get<Rigidbody2D>();
    // Right after the flick the bottle may still be slow enough to pass for one at rest, so it
    // gets half a second to leave the ground.
    hand.Wait(0.5f);
    hand.WaitUntil([&] { return length(body->Velocity()) < 0.05f && !Level()->isBottleRotating; },
                   6);
    hand.Wait(0.3f);
  }
};

TEST_F(PicnicBottle, OnlyAnUpwardSwipeFromThePicnicBottlesIt) {
  struct Case {
    const char* name;
    Vec2 from, by;
    bool flips;
  };
  for (const Case& c :
       {Case{"tap", {0, -3.84f}, {0, 0}, false}, Case{"down", {0, -3.6f}, {0, -2.5f}, false},
        Case{"sideways", {0, -3.84f}, {3, 0}, false},
        Case{"up from the grass", {-2.5f, -4}, {0, 3}, false},
        Case{"up", {0, -3.84f}, {0, 3}, true}}) {
    Hand& hand = Play("Level76");
    hand.Flick(c.from, c.by);
    hand.Wait(0.4f);
    EXPECT_EQ(Level()->timeSwipeBottle, c.flips ? 1 : 0) << c.name;
    EXPECT_EQ(Bottle()->Position().y > -2, c.flips) << c.name;
  }
}

TEST_F(PicnicBottle, TheSkipIsRefusedUntilTheBottleHasLanded) {
  Play("Level76");
  Level()->isGameActive = false;
  Level()->EndGame();
  EXPECT_FALSE(IsEnding());
  Level()->isGameActive = true;
  Level()->EndGame();
  EXPECT_TRUE(IsEnding());
}

// The first swipe is never lucky, and by the fifteenth one always is.
TEST_F(PicnicBottle, SwipesGrowLuckierUntilTheBottleLandsUprightAndWins) {
  for (uint64_t seed : {1, 2, 3, 4}) {
    Hand& hand = Play("Level76", seed);
    int swipes = 0;
    // The cap stops a level that never wins from looping forever; the checks after the loop then
    // fail.
    while (!IsEnding() && swipes < 16) {
      // A failed flip can leave the bottle anywhere, so the swipe starts from where it lies now.
      hand.Flick(Vec2(Bottle()->Position()), Vec2(0, 3));
      ++swipes;
      Settle(hand);
      if (swipes == 1) {
        EXPECT_FALSE(IsEnding()) << seed;
        EXPECT_GT(std::abs(Bottle()->Rotation().z), Level6Bottle::kUpright) << seed;
      }
    }
    EXPECT_TRUE(IsEnding()) << seed;
    EXPECT_LE(swipes, Level6::kLuckiest + 1) << seed;
    EXPECT_EQ(Level()->timeSwipeBottle, swipes) << seed;
    EXPECT_NEAR(Bottle()->Rotation().z, 0, 0.001f) << "snapped upright, " << seed;
  }
}

}  // namespace
}  // namespace kk::Tarrow::Game::Level6
