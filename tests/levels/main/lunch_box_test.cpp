/*
 * Moves food between a belt and the slots of a lunch box and checks where it ends up. Near its
 * slot a food snaps in but can still be taken out, and elsewhere its parent shows whether it rides
 * the belt.
 */
#include "levels/main/lunch_box/lunch_box.h"

#include "engine/render/camera.h"
#include "levels/level_test.h"

namespace kk {
namespace {

using LunchBox = test::LevelTest;

TEST_F(LunchBox, AFoodSnapsOnlyWithinItsDistanceAndCanBeTakenOutAgain) {
  Hand& hand = Play("Level49");
  const auto rice = Find<FoodPickAndPlace>("Riceball");
  const Vec2 slot = rice->placeholder->Position2D();

  // The two drops lie 0.2 outside and 0.2 inside the limit.
  hand.DragOnto(rice, slot + Vec2(rice->dropDistance + 0.2f, 0));
  EXPECT_FALSE(rice->item->IsCorrect);

  hand.DragOnto(rice, slot + Vec2(rice->dropDistance - 0.2f, 0));
  hand.Wait(0.2f);
  EXPECT_TRUE(rice->item->IsCorrect);
  EXPECT_LT(Distance(rice->object()->Position2D(), slot), 0.001f);
  EXPECT_EQ(rice->spriteRenderer->sortingOrder, rice->minLayer);

  // The slot of another food does not count, and leaving its own slot clears the flag.
  hand.DragOnto(rice, Find("EggSlot"));
  EXPECT_FALSE(rice->item->IsCorrect);
}

TEST_F(LunchBox, OnlyAFoodDroppedOnTheBeltRidesAgain) {
  Hand& hand = Play("Level49");
  const auto rice = Find<FoodPickAndPlace>("Riceball");

  // The belt is oldParent: -3.5 lies on it, while -1.9 is above it and leaves the food on
  // newParent.
  hand.DragOnto(rice, {3, -1.9f});
  EXPECT_EQ(rice->object()->Parent(), rice->newParent);
  hand.DragOnto(rice, {3, -3.5f});
  EXPECT_EQ(rice->object()->Parent(), rice->oldParent);
}

// Below the belt it may go as far down as the banner, and no further.
TEST_F(LunchBox, AFoodGoesDownToTheBannerButNotUnderIt) {
  Hand& hand = Play("Level49");
  const auto rice = Find<FoodPickAndPlace>("Riceball");
  const Rect view = Camera::Main()->ViewRect();

  hand.DragOnto(rice, Spot::OnScreen({540, 10}));
  // The banner's 130 units are scaled by the width, so a view 10.8 wide gives 1.3. This is below
  // yLowerLimit, under the belt, so the food does not ride.
  EXPECT_NEAR(rice->object()->Position().y, view.y + 130 * view.width / 1080, 1e-3f);
  EXPECT_LT(rice->object()->Position().y, rice->yLowerLimit);
  EXPECT_EQ(rice->object()->Parent(), rice->newParent);
  EXPECT_TRUE(Hand::FreePixel(rice));
}

}  // namespace
}  // namespace kk
