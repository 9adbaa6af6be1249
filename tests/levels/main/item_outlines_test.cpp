/*
 * Checks that the win depends on where all the tools lie at that moment, that a dragged item stops
 * above the banner, and that a DragDropp set up in code locks its item once placed. Each test
 * starts the level anew and moves items with the simulated hand.
 */
#include "levels/main/item_outlines/item_outlines.h"

#include "levels/level_test.h"

namespace kk {
namespace {

using ItemOutlines = test::LevelTest;

TEST_F(ItemOutlines, AnItemTakenOffItsOutlinePostponesTheWin) {
  Hand& hand = Play("Level17");
  const auto saw = Find<ObjectItem>("Saw");
  hand.DragOnto(saw, Find("SawSlot"));
  EXPECT_TRUE(saw->IsCorrect);

  // The saw leaves its outline before the others are placed, so a count of past placements would
  // end the level wrongly.
  hand.DragOnto(saw, Vec2(0, 4));
  for (const auto tool : FindAll<ItemControllerLevel17>()) {
    if (tool->item != saw) hand.DragOnto(tool, tool->placeholder);
  }
  EXPECT_FALSE(IsEnding());

  hand.DragOnto(saw, Find("SawSlot"));
  EXPECT_TRUE(IsEnding());
  EXPECT_TRUE(Level17::Instance->IsBlocked());
}

TEST_F(ItemOutlines, AnItemStopsAboveTheBanner) {
  Play("Level17").DragOnto(Find("Duck"), Vec2(0, -4.8f));
  EXPECT_NEAR(Find("Duck")->Position().y, -3.8f, 1e-4f);
}

TEST_F(ItemOutlines, DragDroppNeedsNoBindingAndLocksItsItemOncePlaced) {
  Hand& hand = Play("Level17");
  const auto duck = Find("Duck");
  // The old pointer component is destroyed at once, so that only the DragDropp added next answers
  // the hand.
  DestroyNow(duck->Get<Pointer>());
  duck->Add<DragDropp>([&](DragDropp& drag) {
    drag.item = duck->Get<ObjectItem>();
    drag.placeholder = Find("DuckSlot");
    drag.spriteRenderer = duck->Get<SpriteRenderer>();
    drag.collider = duck->Get<Collider2D>();
    drag.dropDistance = 0.4f;
    drag.sizeInit = drag.sizeIncrease = Vec3(1);
  });

  hand.DragOnto(duck, Find("DuckSlot"));
  EXPECT_TRUE(duck->Get<ObjectItem>()->IsCorrect);
  EXPECT_FALSE(hand.Grab(duck));
}

}  // namespace
}  // namespace kk
