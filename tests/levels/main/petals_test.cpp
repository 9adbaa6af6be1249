/*
 * Pulls petals off the flowers of Level12 by handing drag deltas straight to a flower, then lets
 * time run to watch them fall and the level end. A flower keeps its remaining petals in
 * flowerPartsQueue and gives them up from the front, so the drop in the queue's size is the number
 * flung.
 */
#include "levels/main/petals/petals.h"

#include "levels/level_test.h"

namespace kk {
namespace {

using Level_12::FlowerController;

class Petals : public test::LevelTest {
 protected:
  Ref<Level12> Start() {
    Play("Level12");
    return Find<Level12>("/Stage");
  }
  // One frame's drag of this many Screen pixels, as the interface reports it.
  static void DragBy(Ref<FlowerController> flower, Vec2 delta) {
    DragListener& listener = *flower;
    listener.OnDrag({.delta = delta});
  }
};

TEST_F(Petals, AFrameDragFlingsAPetalForEachFiftyPixelsBeyondTheFirstFifty) {
  // Above 50 pixels the count is the length over 50, rounded up: 51 gives 1.02 and so 2, 120 gives
  // 2.4 and so 3. Exactly 50 gives none.
  for (const auto& [pixels, flung] : {std::pair{50.f, 0}, {51.f, 2}, {100.f, 2}, {120.f, 3}}) {
    Start();
    const auto flower = Find<FlowerController>("/Canvas/Flowers/Cosmos");
    const size_t before = flower->flowerPartsQueue.size();
    // The factors 0.6 and 0.8 make a slanted drag whose length is `pixels`: 100 becomes (-60, 80).
    DragBy(flower, {-pixels * 0.6f, pixels * 0.8f});
    EXPECT_EQ(before - flower->flowerPartsQueue.size(), static_cast<size_t>(flung)) << pixels;
  }
}

TEST_F(Petals, AFlungPetalLeavesItsFlowerAndFallsAway) {
  Start();
  const auto flower = Find<FlowerController>("/Canvas/Flowers/Daisy");
  const Ref<Rigidbody2D> petal = flower->flowerPartsQueue.front();
  DragBy(flower, {60, 0});
  // The petal moves up to the flower's parent, so it no longer hangs on the flower.
  EXPECT_EQ(petal->object()->Parent(), flower->object()->Parent());
  EXPECT_TRUE(petal->simulated);
  const float y = petal->object()->Position().y;
  session().hand().Wait(1.5f);
  EXPECT_LT(petal->object()->Position().y, y - 1);
  session().hand().Wait(9);
  EXPECT_FALSE(petal);
}

TEST_F(Petals, TheShowerComesOnlyOnceEveryFlowerIsBareAndThenEndsTheLevel) {
  const auto level = Start();
  ASSERT_EQ(level->flowers.size(), 3u);
  for (const auto& flower : level->flowers) {
    while (!flower->flowerPartsQueue.empty()) DragBy(flower, {300, 0});
    DragBy(flower, {300, 0});  // a bare flower is counted once
    if (flower != level->flowers.back()) {
      session().hand().Wait(0.5f);
      EXPECT_FALSE(IsEnding());
    }
  }
  EXPECT_EQ(level->CountFlowersCompleted(), 3);
  session().hand().Wait(5);
  EXPECT_FALSE(IsEnding());  // 401 petals, one a frame
  EXPECT_GT(level->spawnPos->object()->ChildCount(), 50);
  // At 60 frames a second 401 petals take about 6.7 s, which lies between the 5 s and the 7.5 s
  // checked here.
  session().hand().Wait(2.5f);
  EXPECT_TRUE(IsEnding());
}

}  // namespace
}  // namespace kk
