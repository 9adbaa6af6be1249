/*
 * Drags the parts of the Level57 picture to their placeholders and checks their tilt, drawing
 * order and snapping, and what follows the win. Each part's item records whether it lies
 * correctly, and the win comes once they all do, after which the parts are blocked. PlaceAll
 * brings that win about for the tests that look at the ending.
 */
#include "levels/main/picture_parts/picture_parts.h"

#include "levels/level_test.h"

namespace kk {
namespace {

using PictureParts = test::LevelTest;

void PlaceAll(Hand& hand) {
  for (const auto part : FindAll<PicturePartController>()) {
    // Parts already in place are left alone, so this can also finish a half-done picture.
    if (!part->item->IsCorrect) hand.DragOnto(part, part->placeholder);
  }
}

TEST_F(PictureParts, APartLiesTiltedIsRaisedWhenHeldAndSnapsOnlyWithinItsDistance) {
  Hand& hand = Play("Level57");
  const auto nose = Find<PicturePartController>("Nose");
  const auto hat = Find<PicturePartController>("Hat");
  const Vec2 slot = nose->placeholder->Position2D();

  hand.Press(nose);
  // The part turns upright over a short time after the press, so the angle is read only after a
  // wait.
  hand.Wait(0.2f);
  EXPECT_EQ(nose->spriteRenderer->sortingOrder, 26);
  EXPECT_NEAR(nose->object()->Angle(), 0, 0.01f);
  // This is 0.1 outside the snapping distance, so the release must leave the part where it is,
  // still on its raised layer.
  hand.Carry(nose, slot + Vec2(nose->dropDistance + 0.1f, 0));
  hand.Release();
  hand.Wait(0.2f);
  EXPECT_FALSE(nose->item->IsCorrect);
  EXPECT_EQ(nose->spriteRenderer->sortingOrder, 26);

  hand.DragOnto(hat, Vec2(0, -1));
  // Each press takes the next order up, so the part held last is drawn on top: the nose had 26,
  // the hat gets 27.
  EXPECT_EQ(hat->spriteRenderer->sortingOrder, 27);

  hand.DragOnto(nose, slot + Vec2(0, nose->dropDistance - 0.1f));
  hand.Wait(0.2f);
  EXPECT_TRUE(nose->item->IsCorrect);
  EXPECT_LT(Distance(nose->object()->Position2D(), slot), 0.001f);
  // Snapping gives the raised layer up again.
  EXPECT_EQ(nose->spriteRenderer->sortingOrder, nose->minLayer);
}

TEST_F(PictureParts, EveryPartStartsTiltedByAWholeNumberOfDegrees) {
  Play("Level57", 3);
  int tilted = 0;
  for (const auto part : FindAll<PicturePartController>()) {
    // DeltaAngle gives the signed turn from zero, so a tilt stored as 355 reads as -5.
    const float angle = DeltaAngle(0, part->object()->Angle());
    EXPECT_GE(angle, -10.001f);
    EXPECT_LE(angle, 9.001f);
    EXPECT_NEAR(angle, std::round(angle), 0.01f);
    tilted += angle != 0;
  }
  // Zero is a valid tilt for a single part, so only one tilted part among them all is asked for.
  EXPECT_GT(tilted, 0);
}

TEST_F(PictureParts, APartTakenOffItsPlacePostponesTheWin) {
  Hand& hand = Play("Level57");
  const auto hat = Find<PicturePartController>("Hat");
  hand.DragOnto(hat, hat->placeholder);
  EXPECT_TRUE(hat->item->IsCorrect);
  hand.DragOnto(hat, Vec2(0, -2));
  EXPECT_FALSE(hat->item->IsCorrect);

  for (const auto part : FindAll<PicturePartController>()) {
    if (part != hat) hand.DragOnto(part, part->placeholder);
  }
  // The ending takes about two seconds from the win, so three would be enough for a wrong win to
  // show.
  hand.Wait(3);
  EXPECT_FALSE(IsEnding());
  EXPECT_FALSE(Find("Alive")->ActiveSelf());
}

TEST_F(PictureParts, TheWinBlocksEveryPart) {
  Hand& hand = Play("Level57");
  PlaceAll(hand);
  for (const auto part : FindAll<PicturePartController>()) EXPECT_TRUE(part->IsBlocked);

  const auto hat = Find<PicturePartController>("Hat");
  const Vec3 placed = hat->object()->Position();
  hand.Press(hat);
  hand.MoveBy({0, -1});
  // A blocked part ignores the press: it is neither raised nor moved, which is why its position is
  // compared exactly below.
  EXPECT_EQ(hat->spriteRenderer->sortingOrder, hat->minLayer);
  hand.Release();
  EXPECT_EQ(hat->object()->Position(), placed);
  EXPECT_TRUE(hat->item->IsCorrect);
}

TEST_F(PictureParts, TheSitterWakesASecondAfterTheWinAndTheLevelEndsASecondLater) {
  Hand& hand = Play("Level57");
  PlaceAll(hand);
  hand.Wait(0.9f);
  EXPECT_FALSE(Find("Alive")->ActiveSelf());
  hand.Wait(0.6f);  // half way into the fade (out-quad), and at the top of the first pulse
  // The fade starts one second after the win. Half way through, out-quad gives 1 - 0.5 * 0.5 =
  // 0.75.
  EXPECT_NEAR(Find<SpriteRenderer>("Landscape")->color.a, 0.75f, 0.05f);
  EXPECT_NEAR(Find("NoteLeft")->LocalScale().x, 0.65f, 0.02f);
  EXPECT_NEAR(Find("NoteRight")->LocalScale().x, 0.65f, 0.02f);
  EXPECT_NEAR(Find("Heart")->LocalScale().x, 0.53f, 0.02f);
  EXPECT_EQ(Find("Alive")->LocalScale(), Vec3(1));
  EXPECT_TRUE(Find("Alive")->ActiveSelf());
  EXPECT_FALSE(IsEnding());
  hand.Wait(0.6f);
  EXPECT_TRUE(IsEnding());
}

TEST_F(PictureParts, OfTwoEndObjectsTheFirstPulsesLessAndOfOneNonePulses) {
  // The number is the scale expected of the first object at the top of its pulse; 0 means that it
  // must keep its own scale.
  for (const auto& [shown, pulsing] :
       {std::pair{std::vector<std::string>{"Heart", "NoteLeft"}, 0.53f},
        std::pair{std::vector<std::string>{"NoteLeft"}, 0.f}}) {
    Hand& hand = Play("Level57");
    auto& ends = FindFirst<NewLevel57>()->objectsEndGame;
    // The list is replaced before the win, so that the ending works with these objects only.
    ends.clear();
    for (const auto& name : shown) ends.push_back(Find(name));
    const float first = Find(shown[0])->LocalScale().x;
    PlaceAll(hand);
    hand.Wait(1.5f);
    EXPECT_NEAR(Find(shown[0])->LocalScale().x, pulsing ? pulsing : first, 0.02f);
    // A single object is both first and last, so it is compared with its own starting scale;
    // otherwise the last one must stay at 0.5.
    EXPECT_NEAR(Find(shown.back())->LocalScale().x, shown.size() == 1 ? first : 0.5f, 0.001f);
    EXPECT_TRUE(Find(shown.back())->ActiveSelf());
  }
}

}  // namespace
}  // namespace kk
