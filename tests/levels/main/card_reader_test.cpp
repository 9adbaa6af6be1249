/*
 * Plays Level20, where a card put in a reader's slot is taken, centred and pulled in, then either
 * thrown out again or answered with a bill that ends the level. The tests wait for currentCollider
 * to be set, which marks a card as taken, and time the later steps from there with the level's own
 * constants. One test sets cards down directly to measure the tolerance, and one replays the level
 * with several seeds to check the draw of the right card.
 */
#include "levels/main/card_reader/card_reader.h"

#include <set>

#include "levels/level_test.h"

namespace kk {
namespace {

class CardReader : public test::LevelTest {
 protected:
  void SetUp() override { Play("Level20"); }

  Hand& hand() { return session().hand(); }
  static Ref<Level20> level() { return FindFirst<Level20>(); }
  static Ref<Object> card(int index) { return level()->mColliderCards.at(index)->object(); }
  static Vec2 slot() { return Find("/Stage/Slot")->Position2D(); }
  // Some card other than the right one: the first, or the second when the first is right.
  static int WrongCard() { return level()->correctCard == 0 ? 1 : 0; }
  // Sets a card down in the slot without a finger, where it meets the slot in the next step.
  void Drop(int index, float x) {
    // At the slot's own height, so that only x decides whether the card is taken.
    card(index)->SetPosition(Vec2(x, slot().y));
    hand().Wait(Level20::kCenterSeconds + 0.1f);
  }
};

// The scene's slot is narrower than the reader's tolerance, so that a card that meets it is always
// taken. A wider one shows the tolerance itself.
TEST_F(CardReader, ACardIsTakenOnlyOverTheMiddleOfTheSlot) {
  // Now the slot reaches 1.5 to each side, so cards at 0.5 do meet it and are refused for their
  // distance alone.
  Find<BoxCollider2D>("/Stage/Slot")->size = Vec2(3, 0.6f);
  for (const float x : {-0.5f, 0.5f}) {
    Drop(0, x);
    EXPECT_FALSE(level()->currentCollider) << x;
    EXPECT_EQ(card(0)->Position().x, x);
    // Takes the card clear of the slot, so that the next drop meets it afresh.
    card(0)->SetPosition(Vec2(0, -2));
    hand().Wait(0.1f);
  }
  // Taken at 0.48 and refused at 0.5, so the limit lies between the two. The card must then slide
  // exactly to the middle.
  Drop(0, 0.48f);
  EXPECT_EQ(level()->currentCollider, level()->mColliderCards[0]);
  EXPECT_EQ(card(0)->Position().x, 0);
  EXPECT_TRUE(level()->spriteMask->object()->ActiveSelf());
  // While one card is in the reader none can be picked up, the others included.
  for (const auto& collider : level()->mColliderCards) EXPECT_FALSE(collider->Enabled());
  EXPECT_TRUE(level()->mDragableCards[0]->isPreventDrag.Value());
  EXPECT_EQ(level()->animator->CurrentState(), "shake");
}

TEST_F(CardReader, AWrongCardComesBackOutAndAnyCardMayBeTriedAgain) {
  const int wrong = WrongCard();
  hand().DragOnto(card(wrong), slot());
  ASSERT_TRUE(hand().WaitUntil([] { return static_cast<bool>(level()->currentCollider); }));
  hand().Wait(Level20::kPullSeconds + 0.1f);
  // The second result stands for a refusal and the first for the right card; they must not show
  // together.
  EXPECT_TRUE(level()->mResults[1]->ActiveSelf());
  EXPECT_FALSE(level()->mResults[0]->ActiveSelf());
  EXPECT_TRUE(level()->mDragableCards[wrong]->isPreventDrag.Value());

  hand().Wait(Level20::kEjectSeconds + 0.1f);
  // The resting place is an offset from the level's object, not a fixed point in the world.
  const Vec3 out = level()->object()->Position() + Level20::kEjected;
  EXPECT_LT(Distance(card(wrong)->Position(), out), 0.01f);
  EXPECT_FALSE(level()->mResults[1]->ActiveSelf());
  EXPECT_FALSE(level()->spriteMask->object()->ActiveSelf());
  EXPECT_FALSE(level()->currentCollider);
  for (const auto& collider : level()->mColliderCards) EXPECT_TRUE(collider->Enabled());
  EXPECT_FALSE(level()->mDragableCards[wrong]->isPreventDrag.Value());
  EXPECT_EQ(level()->animator->CurrentState(), "idle");
  EXPECT_FALSE(IsEnding());

  // The same card goes in again, and is refused again.
  hand().DragOnto(card(wrong), slot());
  ASSERT_TRUE(hand().WaitUntil([] { return static_cast<bool>(level()->currentCollider); }));
  EXPECT_EQ(level()->currentCollider, level()->mColliderCards[wrong]);
  // Covers pulling in and throwing out in one go, to show that the second round ends like the
  // first.
  hand().Wait(Level20::kPullSeconds + Level20::kEjectSeconds + 0.2f);
  EXPECT_FALSE(level()->currentCollider);
  EXPECT_FALSE(IsEnding());
}

TEST_F(CardReader, TheRightCardPrintsTheBillAndEndsTheLevelOnceItIsOut) {
  const int right = level()->correctCard;
  hand().DragOnto(card(right), slot());
  ASSERT_TRUE(hand().WaitUntil([] { return static_cast<bool>(level()->currentCollider); }));
  hand().Wait(Level20::kPullSeconds + 0.1f);
  EXPECT_TRUE(level()->mResults[0]->ActiveSelf());
  EXPECT_FALSE(level()->mResults[1]->ActiveSelf());
  // Showing the result is not enough to win; the bill has to come all the way out first.
  EXPECT_FALSE(IsEnding());
  hand().Wait(Level20::kBillSeconds);
  EXPECT_EQ(level()->billTf->Position().y, Level20::kBillY);
  EXPECT_TRUE(IsEnding());
}

TEST_F(CardReader, TheRightCardIsDrawnAfreshAndIsOneOfTheCards) {
  std::set<int> drawn;
  // Fixed seeds keep the outcome the same on every run while still giving different draws.
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    Play("Level20", seed);
    drawn.insert(level()->correctCard);
  }
  EXPECT_GT(drawn.size(), 1);
  // The set is sorted, so its first and last members are the lowest and highest draw, and checking
  // them covers the rest.
  EXPECT_GE(*drawn.begin(), 0);
  EXPECT_LT(*drawn.rbegin(), static_cast<int>(level()->mColliderCards.size()));
}

}  // namespace
}  // namespace kk
