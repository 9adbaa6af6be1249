/*
 * Drags the stamp and the letter of Level40 and checks where the stamp sticks, how far both can be
 * moved, and what follows once it is stuck. Start plays the level and fills the handles, which are
 * empty until then, so each test begins with it. Slot reads the position at every call, because
 * the slot travels with the letter.
 */
#include "levels/main/stamp/stamp.h"

#include "engine/render/camera.h"
#include "levels/level_test.h"

namespace kk {
namespace {

class Stamp : public test::LevelTest {
 protected:
  Ref<Level40New> level;
  Ref<Object> stamp, letter;

  Hand& Start() {
    Hand& hand = Play("Level40");
    level = Find<Level40New>("/Stage");
    stamp = level->stempObject->object();
    letter = level->mail->mail;
    return hand;
  }
  Vec2 Slot() const { return level->placeHolder->Position2D(); }
};

TEST_F(Stamp, ItSticksOnlyWhenDroppedNearerThanItsDistance) {
  Hand& hand = Start();
  const float reach = level->dropDistance;

  // The two drops lie 0.15 beyond and 0.15 short of the limit, so only the distance decides
  // between them.
  hand.DragOnto(stamp, Slot() + Vec2(reach + 0.15f, 0));
  hand.Wait(0.3f);
  EXPECT_FALSE(level->stempObject->IsCorrect);
  EXPECT_GT(Distance(stamp->Position2D(), Slot()), reach);  // left where it fell
  EXPECT_EQ(stamp->Get<SpriteRenderer>()->sortingOrder, 100);
  // A loose stamp may lie tilted by up to 10 either way, while a stuck one has to end up straight.
  EXPECT_LE(std::abs(stamp->Angle()), 10.f);

  hand.DragOnto(stamp, Slot() + Vec2(reach - 0.15f, 0));
  hand.Wait(0.1f);
  EXPECT_FALSE(level->stempObject->IsCorrect) << "only once it has landed";
  // The landing has to come between 0.1 and 0.25 seconds after the release.
  hand.Wait(0.15f);
  EXPECT_TRUE(level->stempObject->IsCorrect);
  EXPECT_LT(Distance(stamp->Position2D(), Slot()), 1e-3f);
  EXPECT_NEAR(stamp->Angle(), 0, 0.01f);
}

TEST_F(Stamp, TheLetterSlidesOnlyUpAndDownWithinItsBound) {
  Hand& hand = Start();
  const float x = letter->Position().x;
  const float bound = level->mail->boundYLimit;

  // The sideways part of the drag must have no effect, and the part beyond the bound is cut off.
  hand.Drag(letter, Spot(letter->Position2D() + Vec2(2, -9)));
  EXPECT_FLOAT_EQ(letter->Position().x, x);
  EXPECT_FLOAT_EQ(letter->Position().y, -bound);
  hand.Drag(letter, Spot(letter->Position2D() + Vec2(-2, 9)));
  EXPECT_FLOAT_EQ(letter->Position().x, x);
  EXPECT_FLOAT_EQ(letter->Position().y, bound);
}

TEST_F(Stamp, TheStampStaysAboveTheBannerAndInsideTheScreen) {
  Hand& hand = Start();
  hand.Press(stamp);
  // Far off the screen both ways, so that the lower and the left limit are reached in one move.
  hand.MoveTo(Spot(-20, -20), Hand::kTopSpeed);
  EXPECT_FLOAT_EQ(stamp->Position().y, -3.5f);
  EXPECT_FLOAT_EQ(stamp->Position().x, Camera::Main()->ViewRect().x);
  hand.Release();
}

TEST_F(Stamp, TheSlotIsWhereverTheLetterIsAtTheRelease) {
  Hand& hand = Start();
  const Vec2 before = Slot();
  hand.Drag(letter, Spot(letter->Position2D() - Vec2(0, 3)));
  // Makes sure that the slot has left its old place, or the drop there would prove nothing.
  ASSERT_GT(Distance(before, Slot()), 2.5f);

  hand.DragOnto(stamp, before);
  hand.Wait(0.3f);
  EXPECT_FALSE(level->stempObject->IsCorrect);
  hand.DragOnto(stamp, Slot());
  hand.Wait(0.3f);
  EXPECT_TRUE(level->stempObject->IsCorrect);
}

TEST_F(Stamp, AStampTakenUpAgainOnItsWayStaysLoose) {
  Hand& hand = Start();
  hand.DragOnto(stamp, Slot());
  // Follows the drop without a wait, while the stamp is still gliding to the slot. The glide must
  // be called off, or it would count as landed during the wait below.
  hand.Press(stamp);
  hand.MoveTo(Spot(-2, -2));
  hand.Release();
  hand.Wait(0.5f);
  EXPECT_FALSE(level->stempObject->IsCorrect);
  EXPECT_FALSE(IsEnding());
}

TEST_F(Stamp, OnceStampedItIsPostmarkedAndNothingMovesAnyMore) {
  Hand& hand = Start();
  hand.DragOnto(stamp, Slot());
  hand.Wait(0.6f);
  EXPECT_TRUE(level->sent->IsActive());
  EXPECT_LT(Distance(level->sent->LocalScale(), level->sentInitScale), 1e-3f);
  EXPECT_FALSE(IsEnding()) << "half a second after the postmark";
  hand.Wait(0.5f);
  EXPECT_TRUE(IsEnding());

  const Vec3 stampAt = stamp->Position(), letterAt = letter->Position();
  hand.Drag(letter, Spot(letter->Position2D() - Vec2(0, 2)));
  hand.Drag(stamp, Spot(-2, -2));
  EXPECT_EQ(letter->Position(), letterAt);
  EXPECT_EQ(stamp->Position(), stampAt);
}

}  // namespace
}  // namespace kk
