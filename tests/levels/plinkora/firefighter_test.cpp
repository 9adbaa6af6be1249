/*
 * Fights the fires of Level30 with a water jet while a cat has to be carried clear of them. A
 * press runs the pump, the landing point trails after the finger, and water takes effect once
 * `delayAffectWater` has passed since the press. Dragging the cat blocks the pump, and where it is
 * set down decides whether its own fire can be put out. The helpers Aim() and SetCatDown() do
 * these two gestures, and Aim() leaves the press held.
 */
#include "levels/plinkora/firefighter/firefighter.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "levels/level_test.h"

namespace kk::Plinkora::Levels::Firefighter {
namespace {

class Firefighter : public test::LevelTest {
 protected:
  Hand& Start() {
    Hand& hand = Play("Level30");
    level = Find<LevelFirefighter>("Stage");
    pump = level->waterPump;
    return hand;
  }
  Ref<Fire> FireAt(int i) const { return Find<Fire>("Fire" + std::to_string(i)); }
  // A fire counts as burning while it is listed in `_fires`, however small it has shrunk.
  bool IsBurning(Ref<Fire> fire) const {
    return std::ranges::find(level->_fires, fire) != level->_fires.end();
  }
  static float Size(Ref<Fire> fire) { return fire->object()->LocalScale().x; }
  Vec2 Cat() const { return level->character->object()->Position2D(); }
  // Holds the jet on a spot until the landing point has got there.
  void Aim(Hand& hand, Vec2 at) const {
    hand.Press(Spot(at));
    hand.WaitUntil(
        [&] { return Distance(pump->targetTriggerForwarder->object()->Position2D(), at) < 0.1f; },
        2);
  }
  // Works on the cat's own fire only after the cat has been set down clear; until then that fire
  // takes no water and the wait runs out after 6 s.
  void Douse(Hand& hand, Ref<Fire> fire) const {
    Aim(hand, fire->object()->Position2D());
    ASSERT_TRUE(hand.WaitUntil([&] { return !IsBurning(fire); }, 6));
    hand.Release();
  }
  void SetCatDown(Hand& hand, Vec2 at) const {
    hand.DragOnto(level->character, Spot(at));
    hand.Wait(0.1f);
  }

  Ref<LevelFirefighter> level;
  Ref<WaterPump> pump;
};

TEST_F(Firefighter, TheJetBitesOnlyAfterItsDelayAndAFireLeftAloneGrowsBackToItsSize) {
  Hand& hand = Start();
  const Ref<Fire> fire = FireAt(2);
  const float origin = Size(fire);
  Aim(hand, fire->object()->Position2D());
  // The landing point has arrived, but the second since the press is not yet over.
  ASSERT_LT(Time::Now() - pump->_timeStartPump, pump->delayAffectWater);
  EXPECT_FLOAT_EQ(Size(fire), origin);
  // Waits out the rest of the delay plus 0.3 s of water: with 0.4 s of a 1 s delay gone, that is
  // 0.9 s.
  hand.Wait(pump->delayAffectWater + 0.3f - (Time::Now() - pump->_timeStartPump));
  EXPECT_LT(Size(fire), origin - 0.1f);

  hand.Release();
  hand.Wait(0.3f);
  // Still smaller after 0.3 s, so it regrows gradually; the exact match 4 s later shows that
  // growth stops at the original size.
  EXPECT_LT(Size(fire), origin);
  hand.Wait(4);
  EXPECT_FLOAT_EQ(Size(fire), origin);
  EXPECT_TRUE(IsBurning(fire));
}

TEST_F(Firefighter, TheCatsFireBurnsOnUntilTheCatIsClearOfEveryFire) {
  Hand& hand = Start();
  const Ref<Fire> own = level->lastFire;
  Aim(hand, own->object()->Position2D() + Vec2(1.4f, 0.3f));
  hand.Wait(2.5f);
  hand.Release();
  EXPECT_TRUE(IsBurning(own));
  // Checked straight after the release, before a shrunken fire could have regrown, so the water
  // took nothing off it.
  EXPECT_FLOAT_EQ(Size(own), own->_originSize);

  // Set down beside it, clear of the others: still protected.
  SetCatDown(hand, own->object()->Position2D() + Vec2(0, 1.6f));
  EXPECT_TRUE(own->isBlockTakedWater.Value());
  SetCatDown(hand, Find("Blanket")->Position2D());
  EXPECT_FALSE(own->isBlockTakedWater.Value());
  Douse(hand, own);
}

TEST_F(Firefighter, SetDownNearAnotherFireTheCatRunsBackAndCannotBeTakenMeanwhile) {
  Hand& hand = Start();
  const Vec2 start = Cat();
  const Ref<Fire> other = FireAt(1);
  hand.DragOnto(level->character, Spot(other->object()->Position2D() + Vec2(-1.2f, 0)));
  EXPECT_TRUE(level->character->isPreventDrag.Value());
  hand.Wait(0.1f);
  // Passes whether the grab fails outright or succeeds without starting a drag.
  EXPECT_FALSE(hand.Grab(level->character) && level->character->IsDragging());
  hand.Release();
  hand.Wait(level->durationTweenCharacterReturn);
  EXPECT_NEAR(Distance(Cat(), start), 0, 0.05f);
  EXPECT_FALSE(level->character->isPreventDrag.Value());
  EXPECT_TRUE(level->lastFire->isBlockTakedWater.Value());
}

TEST_F(Firefighter, TakingTheCatStopsThePumpAndOnlyANewPressStartsItAgain) {
  Hand& hand = Start();
  hand.Press(Spot(Vec2(1, -1)));
  hand.Wait(0.2f);
  EXPECT_TRUE(pump->_isPumping);
  hand.Release();
  EXPECT_FALSE(pump->_isPumping);

  ASSERT_TRUE(hand.Grab(level->character));
  hand.Wait(0.1f);
  EXPECT_FALSE(pump->_isPumping);
  EXPECT_TRUE(pump->isBlockPump.Value());
  hand.MoveTo(Spot(Find("Blanket")->Position2D()));
  hand.Release();
  EXPECT_FALSE(pump->isBlockPump.Value());
  hand.Wait(0.2f);
  // Lifting the block must not resume pumping by itself.
  EXPECT_FALSE(pump->_isPumping);
  hand.Press(Spot(Vec2(1, -1)));
  hand.Wait(0.1f);
  EXPECT_TRUE(pump->_isPumping);
}

TEST_F(Firefighter, TheJetOnTheCatShakesItAndDoesNothingOnceTheFingerIsUp) {
  Hand& hand = Start();
  SetCatDown(hand, Find("Blanket")->Position2D());
  // Pressing the cat itself would pick it up: the jet lands just beside it.
  const Rect body = level->character->object()->Get<Collider2D>()->Bounds();
  Aim(hand, Vec2(body.Max().x + 0.3f, body.Center().y));
  hand.Wait(1.2f);
  EXPECT_GT(level->_lastTimePumpToCharacter, 0);

  // Let go with the landing point on a fire: water stops with the finger, though the landing
  // point takes a while to drift off it.
  hand.Release();
  const Ref<Fire> fire = FireAt(1);
  Aim(hand, fire->object()->Position2D());
  hand.Wait(pump->delayAffectWater + 0.2f);
  // The fire must have shrunk first, or it would have no room to grow in the last check.
  ASSERT_LT(Size(fire), fire->_originSize);
  hand.Release();
  hand.Wait(Hand::kFrame);  // the frame that sees the finger up
  const float after = Size(fire);
  hand.Wait(3 * Hand::kFrame);
  // Growth within three frames shows that the water has stopped, as the landing point is still
  // close to the fire.
  EXPECT_GT(Size(fire), after);
}

TEST_F(Firefighter, TheLastFireOutLetsTheSmokeRiseAndWinsAfterItsDelay) {
  Hand& hand = Start();
  // Has to come first, because the cat's fire is among the four doused below.
  SetCatDown(hand, Find("Blanket")->Position2D());
  const float smokeY = level->smokes[0]->Position().y;
  for (int i = 0; i < 4; ++i) Douse(hand, FireAt(i));
  EXPECT_FALSE(IsEnding());
  hand.Wait(level->durationTweenSmoke + 0.1f);
  EXPECT_GT(level->smokes[0]->Position().y, smokeY + 1);
  EXPECT_TRUE(pump->isBlockPump.Value());
  EXPECT_TRUE(level->character->isPreventDrag.Value());
  // The end delay runs from the last fire, and the smoke wait has used up part of it. With a delay
  // of 3 s and a tween of 2 s, this allows 1.2 s more.
  EXPECT_TRUE(hand.WaitUntil(IsEnding, level->delayEndLevel - level->durationTweenSmoke + 0.2f));
}

}  // namespace
}  // namespace kk::Plinkora::Levels::Firefighter
