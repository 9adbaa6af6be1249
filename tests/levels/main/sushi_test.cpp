/*
 * Drops pieces of Level32 on wrong slots and checks that they return. ExpectToFlyBack notes a
 * piece's position just before the drag, so home is where the piece was then, not where the level
 * started it.
 */
#include "levels/main/sushi/sushi.h"

#include "levels/level_test.h"

namespace kk {
namespace {

class Sushi : public test::LevelTest {
 protected:
  static void ExpectToFlyBack(Hand& hand, Ref<Object> piece, Ref<Object> wrongSlot) {
    const Vec3 home = piece->Position();
    ASSERT_TRUE(hand.DragOnto(piece, wrongSlot));
    hand.Wait(0.2f);
    EXPECT_FALSE(piece->Get<PieceFlag>()->IsCorrect);
    EXPECT_LT(Distance2D(piece->Position(), home), 1e-3f);
  }
};

TEST_F(Sushi, RiceOnTheWrongSlotFliesBack) {
  Hand& hand = Play("Level32");
  ExpectToFlyBack(hand, Find("Ball"), Find("WedgeSlot"));
}

TEST_F(Sushi, ToppingsWaitForTheirTrayAndFlyBackToWhereItStopped) {
  Hand& hand = Play("Level32");
  for (const auto rice : FindAll<RiceController>()) hand.DragOnto(rice, rice->placeHolder);

  hand.Wait(0.9f);
  // No part of the tuna can be pressed yet, 0.9 seconds after the last rice.
  EXPECT_FALSE(Hand::FreePixel(Find("Tuna")));
  hand.Wait(0.2f);
  ExpectToFlyBack(hand, Find("Tuna"), Find("PrawnSlot"));
  EXPECT_LT(Distance2D(Find("Ball")->Position(), Find("BallSlot")->Position()), 1e-3f);
}

}  // namespace
}  // namespace kk
