/*
 * Carries shield pieces by hand and checks when they lock into place, come loose, drift back into
 * view and finish the level. A piece's state is spread over its object, which has position and
 * drawing order, and the level's entry under its name, which has the merged flag and a depth. The
 * tests compare both, since a piece can look right while its entry is wrong. Waits after a grab
 * let the piece rise before it is moved.
 */
#include "levels/tarrow/shield/shield.h"

#include "levels/level_test.h"

namespace kk::Tarrow::Game::Level21 {
namespace {

class Shield : public test::LevelTest {
 protected:
  static Ref<Object> Piece(int n) { return Find("/Stage/Shield/Piece" + std::to_string(n)); }
  static Ref<Level21> Level() { return Find<Level21>("/Stage"); }
  static bool Merged(int n) { return Level()->dictPieces.at("Piece" + std::to_string(n)).isMerged; }

  // Lifts the piece, lets it rise, and lets it go `miss` away from its place, to the right.
  static void Carry(Hand& hand, int n, float miss) {
    ASSERT_TRUE(hand.Grab(Piece(n)));
    hand.Wait(0.3f);
    const Vec2 to = Vec2(Piece(n)->Get<Level21Piece>()->originPos) + Vec2(miss, 0);
    // The distance is taken from where the piece is after rising, so the lift is already counted
    // and the piece itself, not the finger, ends up at the target.
    hand.MoveBy(to - Piece(n)->Position2D());
    hand.Wait(0.1f);
    hand.Release();
    hand.Wait(0.3f);
  }
};

TEST_F(Shield, AFixedPieceNeverLiftsAndEmptySpaceSelectsNothing) {
  Hand& hand = Play("Level21");
  const Vec3 at = Piece(5)->Position();
  hand.Press(Vec2(at));
  hand.Wait(0.3f);
  EXPECT_FALSE(Level()->gobTouchSelected);
  EXPECT_EQ(Piece(5)->Position(), at);
  hand.Release();
  hand.Press(Vec2(0, 4));
  hand.Wait(0.1f);
  EXPECT_FALSE(Level()->gobTouchSelected);
  hand.Release();
  // Piece 5 counts as merged from the start, although no hand ever placed it.
  EXPECT_TRUE(Merged(5));
}

// Misses of 0.2 and 0.3 square to 0.04 and 0.09, inside the reach; 0.34 squares to 0.1156, just
// outside. The edge itself, about 0.316, is not tried because the hand is not that exact.
TEST_F(Shield, APieceSlidesInOnlyWithinItsReach) {
  // The reach is a squared distance of 0.1; the hand lets go within a hair of where it aims.
  for (const auto& [miss, in] :
       {std::pair{0.2f, true}, {0.3f, true}, {0.34f, false}, {1.f, false}}) {
    Hand& hand = Play("Level21");
    Carry(hand, 1, miss);
    EXPECT_EQ(Merged(1), in) << miss;
    if (in) {
      EXPECT_NEAR(Piece(1)->Position().x, Piece(1)->Get<Level21Piece>()->originPos.x, 1e-3f);
      EXPECT_EQ(Piece(1)->Position().z, 1);
      EXPECT_EQ(Piece(1)->Get<SpriteRenderer>()->sortingOrder, 0);
    } else {
      EXPECT_EQ(Piece(1)->Get<SpriteRenderer>()->sortingOrder, 3) << "it stays where it fell";
    }
  }
}

TEST_F(Shield, APieceLetGoOutOfReachComesBackIntoView) {
  Hand& hand = Play("Level21");
  ASSERT_TRUE(hand.Grab(Piece(7)));
  hand.Wait(0.3f);
  // Aims the piece at (-5, 9), far to the left of and above the limits checked below, so it must
  // travel back right and down.
  hand.MoveBy(Vec2(-5, 9) - Piece(7)->Position2D());
  hand.Release();
  hand.Wait(0.5f);
  const Vec3 at = Piece(7)->Position();
  EXPECT_FALSE(Merged(7));
  EXPECT_GT(at.x, -2.4f);
  EXPECT_LT(at.y, 3.5f) << "clear of the buttons";
  EXPECT_TRUE(hand.Grab(Piece(7))) << "within reach";
  hand.Release();
}

TEST_F(Shield, APieceTakenUpWhileItDriftsBackStaysInTheHand) {
  Hand& hand = Play("Level21");
  ASSERT_TRUE(hand.Grab(Piece(7)));
  hand.Wait(0.3f);
  hand.MoveBy(Vec2(-5, 9) - Piece(7)->Position2D(), Hand::kTopSpeed);
  hand.Release();
  // Much shorter than the half second given for the whole return in the test above, so the piece
  // is still moving when it is pressed.
  hand.Wait(0.05f);
  hand.Press(Piece(7)->Position2D());
  ASSERT_EQ(Level()->gobTouchSelected, Piece(7)) << "taken up again while it drifts";
  const Vec2 pressed = Piece(7)->Position2D();
  hand.Wait(0.4f);
  const Vec2 held = Piece(7)->Position2D();
  EXPECT_NEAR(held.x, pressed.x, 0.01f) << "it drifts no further in the still hand";
  // The way back leads down and the lift leads up, so a rise of more than half the lift shows that
  // the drift has stopped pulling in y as well.
  EXPECT_GT(held.y, pressed.y + Level21Piece::kLift / 2) << "it rose, and was not pulled down";
  hand.Release();
}

TEST_F(Shield, APlacedPieceLiftedAgainLosesItsPlaceAndKeepsItsDepth) {
  Hand& hand = Play("Level21");
  Carry(hand, 2, 0);
  ASSERT_TRUE(Merged(2));
  ASSERT_TRUE(hand.Grab(Piece(2)));
  hand.Wait(0.3f);
  EXPECT_FALSE(Merged(2));
  // Two depths are involved: the object keeps the z of 1 it has as a placed piece, while the
  // entry's own zPosition turns negative.
  EXPECT_EQ(Piece(2)->Position().z, 1);
  EXPECT_LT(Level()->dictPieces.at("Piece2").zPosition, -0.01f) << "in front of every other";
  hand.Release();
}

TEST_F(Shield, TheLastPieceEndsPressesAtOnceAndTheLevelAboutFourSecondsLater) {
  Hand& hand = Play("Level21");
  // Piece 5 is left out because it is merged already. With these six it makes seven, so the win
  // must wait for piece 8.
  for (const int n : {1, 2, 3, 4, 6, 7}) Carry(hand, n, 0);
  EXPECT_FALSE(Level()->isWinLevel);
  Carry(hand, 8, 0);
  EXPECT_TRUE(Level()->isWinLevel);
  const Vec3 at = Piece(3)->Position();
  hand.Press(Vec2(at));
  hand.Wait(0.3f);
  EXPECT_FALSE(Level()->gobTouchSelected);
  hand.Release();
  EXPECT_FALSE(IsEnding());
  // 3.7 s of the sequence from the last release, 0.6 s of which have gone.
  EXPECT_FALSE(hand.WaitUntil(IsEnding, 2.9f));
  // Of the 3.7 s, 3.1 remain, which falls between the 2.9 s waited above and the 3.3 s this wait
  // reaches.
  EXPECT_TRUE(hand.WaitUntil(IsEnding, 0.4f));
  EXPECT_NEAR(Find("/Stage/Shield")->Position().y, 2.5f, 0.01f);
}

}  // namespace
}  // namespace kk::Tarrow::Game::Level21
