/*
 * Plays Level42, where scraps are dragged onto their placeholders until all of them lie correctly.
 * Most tests use the simulated hand, but the snapping test calls MouseDown and MouseUp itself, so
 * that it can put the piece at an exact offset in between.
 */
#include "levels/main/picture_pieces/picture_pieces.h"

#include <cmath>

#include "engine/render/camera.h"
#include "levels/level_test.h"

namespace kk {
namespace {

class PicturePieces : public test::LevelTest {
 protected:
  static Ref<PicturePieceController> Piece(std::string_view name) {
    return Find<PicturePieceController>(std::string("/Scraps/") + std::string(name));
  }
};

TEST_F(PicturePieces, PiecesLieTiltedByWholeDegrees) {
  Play("Level42", 7);
  bool anyTilted = false;
  for (const auto piece : FindAll<PicturePieceController>()) {
    // The remainder folds the angle into -180 to 180, so 355 reads as -5 and the range can be
    // checked directly.
    const float angle = std::remainder(piece->object()->Angle(), 360.f);
    EXPECT_GE(angle, -10.001f);
    EXPECT_LE(angle, 9.001f);
    EXPECT_NEAR(angle, std::round(angle), 1e-3f);
    anyTilted |= angle != 0;
  }
  EXPECT_TRUE(anyTilted);
}

TEST_F(PicturePieces, EachPressDrawsItsPieceOnTopAndAPlacedOneGoesDown) {
  Hand& hand = Play("Level42");
  const auto kite = Piece("Kite"), sun = Piece("Sun");

  hand.DragOnto(kite, Vec2(0, 1));
  EXPECT_EQ(kite->spriteRenderer->sortingOrder, 13);
  EXPECT_FALSE(kite->picturePiece->IsCorrect);
  hand.DragOnto(sun, sun->placeholder);
  hand.Wait(0.2f);
  EXPECT_EQ(sun->spriteRenderer->sortingOrder, sun->minLayer);
  EXPECT_NEAR(sun->object()->Angle(), 0, 0.01f);
  hand.DragOnto(kite, Vec2(-1, 1));
  // The sun's press used up 14. The order keeps growing although the sun has gone back down to its
  // minLayer.
  EXPECT_EQ(kite->spriteRenderer->sortingOrder, 15);
}

// The hit test reads where the piece is at the release, in x and y only.
TEST_F(PicturePieces, APieceSnapsOnlyNearerThanItsDropDistance) {
  Play("Level42");
  const auto duck = Piece("Duck");
  const Vec3 slot = duck->placeholder->Position();
  struct Case {
    Vec3 offset;
    bool hits;
  };
  // The limit itself is a miss, since the distance must be smaller. The last case is about 0.42
  // away in the plane and hits although it is 4 off in depth.
  for (const auto& [offset, hits] :
       {Case{{duck->dropDistance, 0, 0}, false}, Case{{0, -duck->dropDistance, 0}, false},
        Case{{duck->dropDistance - 0.01f, 0, 0}, true}, Case{{0.3f, 0.3f, 4}, true}}) {
    duck->MouseDown();
    duck->object()->SetPosition(slot + offset);
    duck->MouseUp();
    EXPECT_EQ(duck->picturePiece->IsCorrect, hits) << offset.x << ", " << offset.y;
  }
}

// The top buttons take 160 of the screen's 1080 units of width, and the banner 130.
TEST_F(PicturePieces, AHeldPieceStaysClearOfTheTopButtonsAndTheBanner) {
  Hand& hand = Play("Level42");
  const auto kite = Piece("Kite");
  const Rect view = Camera::Main()->ViewRect();
  // This is the world size of one screen unit. With a view 5.4 wide it is 0.005, so the piece
  // stops 0.8 below the top and 0.65 above the bottom.
  const float unit = view.width / 1080;
  // Each corner lies past a limit, so the piece must stop at the limit's height instead of
  // following the hand all the way.
  for (const auto& [corner, y] :
       {std::pair{view.Min(), view.y + 130 * unit}, {view.Max(), view.Max().y - 160 * unit}}) {
    hand.DragOnto(kite, corner);
    EXPECT_NEAR(kite->object()->Position().y, y, 1e-3f);
    EXPECT_TRUE(Hand::FreePixel(kite));
  }
}

TEST_F(PicturePieces, APieceTakenOffPostponesTheWinAndTheLastReleaseWinsAtOnce) {
  Hand& hand = Play("Level42");
  const auto sun = Piece("Sun"), paws = Piece("Paws");
  for (const auto piece : FindAll<PicturePieceController>()) {
    // The paws are held back, so the picture stays unfinished while the sun is taken off again.
    if (piece != paws) hand.DragOnto(piece, piece->placeholder);
  }
  hand.DragOnto(sun, Vec2(0, 2));
  // Every piece has now been placed once, but the sun lies elsewhere, so the level must not end.
  hand.DragOnto(paws, paws->placeholder);
  EXPECT_FALSE(IsEnding());

  hand.DragOnto(sun, sun->placeholder);  // It wins in the frame of the release, before the snap.
  EXPECT_TRUE(IsEnding());

  // After the win a drag changes neither the drawing order nor the piece's correct state.
  const int order = paws->spriteRenderer->sortingOrder;
  hand.DragOnto(paws, Vec2(0, 2));
  EXPECT_EQ(paws->spriteRenderer->sortingOrder, order);
  EXPECT_TRUE(paws->picturePiece->IsCorrect);
}

}  // namespace
}  // namespace kk
