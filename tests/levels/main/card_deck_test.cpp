/*
 * Plays Level67, where eight cards must be laid on a tray in rising order. A card that is refused
 * springs back to its home, and one that is accepted can no longer be dragged, which is how the
 * tests tell the two apart. The last test lays all eight and follows the pile from stack to fan.
 */
#include "levels/main/card_deck/card_deck.h"

#include "levels/level_test.h"
#include "toolkit/drag_over_distance.h"

namespace kk {
namespace {

// The scene alone makes this puzzle, so these follow the cards through it.
class CardDeck : public test::LevelTest {
 protected:
  void SetUp() override { Play("Level67"); }

  Hand& hand() { return session().hand(); }
  static Ref<Object> Card(int stars) { return Find("/Cards/Card" + std::to_string(stars)); }
  static Ref<Object> Home(int stars) { return Find("/Table/Home" + std::to_string(stars)); }
  static Ref<Object> Tray() { return Find("/Tray"); }
  // An accepted card has its drag action switched off, so that serves as the mark of being placed.
  static bool IsPlaced(int stars) {
    return !Card(stars)->Get<DragObjectOverDistanceAction>()->Enabled();
  }
  static bool IsHome(int stars) {
    return Distance(Card(stars)->Position2D(), Home(stars)->Position2D()) < 0.02f;
  }
};

TEST_F(CardDeck, ACardOutOfTurnSpringsBackHome) {
  for (const int stars : {2, 8}) {
    hand().DragOnto(Card(stars), Tray());
    EXPECT_FALSE(IsPlaced(stars));
    // The way home takes time, so the test polls for arrival instead of checking at once.
    EXPECT_TRUE(hand().WaitUntil([&] { return IsHome(stars); }, 1.5f)) << stars;
  }
  // Its turn does not come by trying it.
  hand().DragOnto(Card(1), Tray());
  // Card 2 is due after card 1, so 3 is refused although it is higher than the card on the tray.
  hand().DragOnto(Card(3), Tray());
  EXPECT_TRUE(IsPlaced(1));
  EXPECT_FALSE(IsPlaced(3));
}

TEST_F(CardDeck, TheCardInTurnDroppedAwayFromTheTraySpringsBackToo) {
  hand().DragOnto(Card(1), Spot(Tray()->Position2D() + Vec2(0, -2.5f)));
  EXPECT_FALSE(IsPlaced(1));
  EXPECT_TRUE(hand().WaitUntil([] { return IsHome(1); }, 1.5f));
  // About 1.17 from the tray's middle, against 2.5 for the drop that was refused.
  hand().DragOnto(Card(1), Spot(Tray()->Position2D() + Vec2(1, -0.6f)));  // near enough
  EXPECT_TRUE(IsPlaced(1));
}

TEST_F(CardDeck, CardsInRisingOrderStackUpAndTheLastWins) {
  for (int stars = 1; stars <= 7; ++stars) {
    hand().DragOnto(Card(stars), Tray());
    EXPECT_TRUE(IsPlaced(stars)) << stars;
  }
  // Gives the last card time to settle before the heights are compared.
  hand().Wait(1);
  for (int stars = 2; stars <= 7; ++stars) {
    EXPECT_GT(Card(stars)->Position().y, Card(stars - 1)->Position().y) << "a step up the pile";
    EXPECT_LT(Distance(Card(stars)->Position2D(), Tray()->Position2D()), 0.5f);
  }
  EXPECT_FALSE(IsEnding());

  hand().DragOnto(Card(8), Tray());
  EXPECT_TRUE(IsEnding());
  // The pile opens into a fan from one to eight, and stays put.
  hand().Wait(1);
  for (int stars = 2; stars <= 8; ++stars) {
    EXPECT_GT(Card(stars)->Position().x, Card(stars - 1)->Position().x);
  }
  const Vec2 top = Card(8)->Position2D();
  // Tries to pull the top card far away, which must leave it where the fan put it.
  hand().Drag(Card(8), Spot(Vec2(0, -4)));
  EXPECT_LT(Distance(Card(8)->Position2D(), top), 0.01f);
}

}  // namespace
}  // namespace kk
