/*
 * Plays Level25, where sticks are dropped in a heap and one can be taken when no other lies on it.
 * The tests wait for the dropping to finish, then read the links between sticks as a map from a
 * stick to those above it. One test checks that the links agree with the order of dropping. The
 * other empties the heap while keeping its own copy of the map, and compares the two after each
 * tap.
 */
#include "levels/plinkora/sticks/sticks.h"

#include <map>
#include <set>

#include "levels/level_test.h"

namespace kk::Plinkora::Levels::PickMessyStick {
namespace {

class Sticks : public test::LevelTest {
 protected:
  using Heap = std::map<const Stick*, std::set<const Stick*>>;  // each stick, and those on it

  Ref<LevelPickMessyStick> Start(uint64_t seed) {
    Hand& hand = Play("Level25", seed);
    const auto level = Find<LevelPickMessyStick>("/Stage");
    EXPECT_TRUE(hand.WaitUntil([&] { return !level->_isInitingGame; }, 2));
    return level;
  }
  // Sets make the comparison independent of the order of listStickAbove. A free stick still gets
  // an entry, with an empty set, so a missing stick is told apart from an uncovered one.
  static Heap HeapOf(const std::vector<Ref<Stick>>& sticks) {
    Heap heap;
    for (const auto& stick : sticks) {
      auto& above = heap[&*stick];
      for (const auto& on : stick->listStickAbove) above.insert(&*on);
    }
    return heap;
  }
};

TEST_F(Sticks, EachLiesOnThoseItWasDroppedOnAndTheLastIsFree) {
  const auto level = Start(3);
  const auto& sticks = level->_sticks;
  ASSERT_EQ(sticks.size(), static_cast<size_t>(level->numStick));
  EXPECT_TRUE(sticks.back()->listStickAbove.empty());
  for (size_t i = 0; i < sticks.size(); ++i) {
    EXPECT_EQ(sticks[i]->boxCollider2D->edgeRadius, level->extrudeInteractRadius);
    for (const auto& above : sticks[i]->listStickAbove) {
      const auto at = std::ranges::find(sticks, above) - sticks.begin();
      // Links that point only to later sticks cannot form a circle, so some stick is free as long
      // as any are left.
      EXPECT_GT(at, static_cast<long>(i));  // laid later
      // The two lists must mirror each other, with no duplicate.
      EXPECT_EQ(std::ranges::count(above->listStickBelow, sticks[i]), 1);
    }
  }
}

// A covered stick only wobbles; a free one goes, and uncovers only what nothing else lies on.
TEST_F(Sticks, OnlyAFreeStickIsTakenAndTakingItUncoversWhatItAloneCovered) {
  for (const uint64_t seed : {1, 2}) {
    const auto level = Start(seed);
    Hand& hand = session().hand();
    Heap heap = HeapOf(level->_sticks);
    int failedTaps = 0;
    while (!level->_sticks.empty()) {
      const auto covered = std::ranges::find_if(
          level->_sticks, [](const auto& stick) { return !stick->listStickAbove.empty(); });
      if (covered != level->_sticks.end()) {
        const Ref<Stick> stick = *covered;
        const Vec3 before = stick->object()->Position();
        // Counts the taps that Tap reports as true. The check after the loop needs at least one,
        // or the wobble would have gone untested.
        if (hand.Tap(stick)) ++failedTaps;
        // Waits out the shake, so that the position is compared once the stick has come to rest.
        hand.Wait(stick->shakeDuration + 0.1f);
        EXPECT_FALSE(stick->IsPicked());
        EXPECT_EQ(stick->object()->Position(), before);
        EXPECT_EQ(HeapOf(level->_sticks), heap);
      }

      const auto free = std::ranges::find_if(
          level->_sticks, [](const auto& stick) { return stick->listStickAbove.empty(); });
      ASSERT_NE(free, level->_sticks.end());
      const Ref<Stick> taken = *free;
      ASSERT_TRUE(hand.Tap(taken));
      EXPECT_TRUE(taken->IsPicked());
      heap.erase(&*taken);
      // If A lies under B and C, taking B leaves A with {C}, still covered; taking C as well
      // leaves it empty and A free.
      for (auto& [stick, above] : heap) above.erase(&*taken);
      EXPECT_EQ(HeapOf(level->_sticks), heap);
    }
    EXPECT_GT(failedTaps, 0);
    EXPECT_TRUE(hand.WaitUntil(IsEnding, level->delayEndGame + 3));
  }
}

}  // namespace
}  // namespace kk::Plinkora::Levels::PickMessyStick
