/*
 * Plays Level18, where two slices must go into their slots before a lever can be pulled down to
 * win. The first test goes through the slots by hand; the second reports both drops directly to
 * get to the lever.
 */
#include "levels/main/drop/drop.h"

#include "levels/level_test.h"

namespace kk {
namespace {

using Drop = test::LevelTest;

TEST_F(Drop, TheLeverWaitsForBothSlicesEachInItsOwnSlot) {
  Hand& hand = Play("Level18");
  const auto level = Find<Level18>("Stage");
  const auto white = Find("SlotA/Slice"), rye = Find("SlotB/Slice");

  hand.DragOnto(white, Find("SlotB"));  // the wrong slot: it falls back onto the worktop
  hand.Wait(1);
  EXPECT_FALSE(level->dropped[0]);
  EXPECT_LT(white->Position().y, level->minY - 4);

  hand.DragOnto(white, Find("SlotA"));
  EXPECT_TRUE(level->dropped[0]);
  const Vec2 lever = level->drag->object()->Position2D();
  // With one slice in place the lever must not follow the hand, so it is still exactly where it
  // was.
  hand.Drag(lever, lever - Vec2(0, 2));
  EXPECT_EQ(level->drag->object()->Position2D(), lever);

  // The slots are remembered one by one. The same slot reported twice must not pass for two filled
  // ones.
  level->OnDrop(0);  // once more, by the same slice
  EXPECT_FALSE(level->drag->Enabled());

  hand.DragOnto(rye, Find("SlotB"));
  EXPECT_TRUE(level->drag->Enabled());
  EXPECT_FALSE(IsEnding());
}

TEST_F(Drop, OnlyALeverPulledBelowTheLineWins) {
  Hand& hand = Play("Level18");
  const auto level = Find<Level18>("Stage");
  level->OnDrop(0);
  level->OnDrop(1);
  const auto lever = level->drag->object();
  const float line = level->minY;

  hand.Grab(lever);
  // Letting go 0.1 above the line does not win; half a unit below it does.
  hand.Carry(lever, Vec2(lever->Position().x, line + 0.1f));
  hand.Release();
  hand.Wait(0.5f);
  EXPECT_FALSE(IsEnding());

  hand.Drag(lever, Vec2(lever->Position().x, line - 0.5f));
  EXPECT_TRUE(IsEnding());
  EXPECT_FALSE(level->drag->Enabled());
  // The win also takes the lever out of the hand.
  EXPECT_FALSE(level->drag->IsDragging());
  EXPECT_TRUE(level->animDrop->Enabled());
  EXPECT_TRUE(level->faceOn->ActiveSelf());
  EXPECT_FALSE(level->faceOff->ActiveSelf());
}

}  // namespace
}  // namespace kk
