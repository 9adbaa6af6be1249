/*
 * Plays Level33 with a simulated hand: a match is struck on a strip until it burns, then held at a
 * fire until the torch lights. Strike and HoldAtFire do the moving, and the tests then read the
 * counters and flags on the level and on the match head. Both helpers leave the match in the hand,
 * so they can be chained and the hand must be released explicitly where a test needs it.
 */
#include "levels/main/match/match.h"

#include <cmath>

#include "engine/physics2d/collider.h"
#include "levels/level_test.h"

namespace kk {
namespace {

class Match : public test::LevelTest {
 protected:
  void SetUp() override { Play("Level33"); }

  Hand& hand() { return session().hand(); }
  static Ref<Level33> level() { return FindFirst<Level33>(); }
  static Ref<MatchObject> head() { return level()->matchFire; }
  static Vec2 strip() { return Find("/Box/Strip")->Position2D(); }

  // Takes the match and draws its head across the strip that many times.
  void Strike(int passes) {
    // A match still held from an earlier call is kept; after a Release it is grabbed again.
    if (!hand().IsDown()) hand().Grab(level()->match);
    const auto above = [] { return head()->object()->Position().y > strip().y; };
    // The head is lined up 0.6 above or below the strip, on the side where it already is, so
    // getting into place does not cross the strip and add to the count.
    if (!above()) hand().Carry(head(), strip() + Vec2(0, -0.6f));
    if (above()) hand().Carry(head(), strip() + Vec2(0, 0.6f));
    for (int pass = 0; pass < passes; ++pass) {
      // The side is read again for each pass, so from above the head goes to -0.6, then to +0.6,
      // and so on.
      hand().Carry(head(), strip() + Vec2(0, above() ? -0.6f : 0.6f));
    }
  }
  void HoldAtFire(float seconds) {
    hand().Carry(head(), level()->fire, Hand::kTopSpeed);
    hand().Wait(seconds);
  }
};

TEST_F(Match, TheFifthStrikeLightsItAndLaterOnesDoNothing) {
  Strike(4);
  EXPECT_EQ(head()->countTrigger, 4);
  EXPECT_FALSE(head()->IsFired);
  Strike(1);
  EXPECT_EQ(head()->countTrigger, head()->countTriggerToFire);
  EXPECT_TRUE(head()->IsFired);
  Strike(2);
  EXPECT_EQ(head()->countTrigger, head()->countTriggerToFire);
  EXPECT_TRUE(head()->IsFired);
}

TEST_F(Match, OnlyAnUnbrokenHoldOfABurningHeadLightsTheTorch) {
  Strike(1);
  // The hold is 0.3 s longer than a burning head needs, so only the unlit head can keep the torch
  // dark.
  HoldAtFire(level()->timeCdValue + 0.3f);  // not yet burning
  EXPECT_FALSE(level()->IsBlock);

  // The first strike still counts after the hold, so one fewer is needed here.
  Strike(head()->countTriggerToFire - 1);
  ASSERT_TRUE(head()->IsFired);
  HoldAtFire(level()->timeCdValue / 2);
  EXPECT_LT(level()->timeCd, level()->timeCdValue);
  hand().MoveBy(Vec2(1.5f, -1.5f));
  hand().Wait(0.1f);
  // timeCd runs down during a hold and jumps back to its full value once the head leaves the fire,
  // hence the exact comparison.
  EXPECT_EQ(level()->timeCd, level()->timeCdValue);

  HoldAtFire(level()->timeCdValue + 0.2f);
  EXPECT_TRUE(level()->IsBlock);
  EXPECT_EQ(level()->skeAStatue->state.Current(0)->name, "3-on-loop");
}

TEST_F(Match, AMatchThatBurnsOutAtTheFireIsReplacedAndTheHoldStartsAgain) {
  Strike(head()->countTriggerToFire);
  ASSERT_TRUE(head()->IsFired);
  HoldAtFire(level()->timeCdValue / 2);
  // Cutting the remaining burn time to 0.05 makes the match go out within the next wait, while it
  // is still at the fire with half the hold done.
  head()->burnTimeCd = 0.05f;
  hand().Wait(0.2f);
  EXPECT_FALSE(head()->IsFired);
  EXPECT_EQ(head()->countTrigger, 0);
  EXPECT_EQ(level()->timeCd, level()->timeCdValue);
  EXPECT_TRUE(head()->blackObject->ActiveSelf());

  hand().Wait(MatchObject::kSmokeSeconds + 0.1f);
  EXPECT_TRUE(level()->match->Get<DragMatch>()->IsBlock);
  EXPECT_FALSE(level()->match->Get<Collider2D>()->Enabled());
  hand().Release();
  hand().Wait(MatchObject::kThrowSeconds + MatchObject::kReturnSeconds);
  EXPECT_LT(Distance(level()->match->Position(), head()->initPosMatchParent), 0.01f);
  // The remainder folds the difference into -180 to 180, so angles a full turn apart count as
  // equal: 359.95 becomes -0.05.
  EXPECT_NEAR(std::remainder(level()->match->Angle() - MatchObject::kFreshAngle, 360.f), 0, 0.1f);
  EXPECT_TRUE(level()->match->Get<Collider2D>()->Enabled());
  EXPECT_FALSE(head()->blackObject->ActiveSelf());
  EXPECT_FALSE(level()->IsBlock);

  // The fresh one is taken by the next press, and struck afresh.
  Strike(head()->countTriggerToFire);
  EXPECT_TRUE(head()->IsFired);
}

TEST_F(Match, ALetGoMatchGoesBackToWhereItLay) {
  const Vec3 rest = level()->match->Position();
  hand().Drag(level()->match, Vec2(0, 0));
  hand().Wait(Level33::kReturnSeconds + 0.05f);
  EXPECT_LT(Distance(level()->match->Position(), rest), 0.01f);
}

TEST_F(Match, TheTorchLightsTheBulbsInTurnAndTheTuneEndsTheLevel) {
  Strike(head()->countTriggerToFire);
  HoldAtFire(level()->timeCdValue + 0.1f);
  ASSERT_TRUE(level()->IsBlock);
  const auto& bulbs = level()->decorations;
  EXPECT_FALSE(bulbs.back()->ActiveSelf());
  // The bulbs come on one gap apart, so the wait grows with their number.
  hand().Wait(bulbs.size() * Level33::kDecorationGap + 0.05f);
  for (const auto& bulb : bulbs) EXPECT_TRUE(bulb->ActiveSelf());
  hand().Release();
  hand().Wait(Level33::kMusicDelay);
  EXPECT_FALSE(level()->match->ActiveSelf());
  EXPECT_FALSE(IsEnding());
  // The end comes only after the whole tune, which itself starts after kMusicDelay.
  hand().Wait(level()->musicUSA->length);
  EXPECT_TRUE(IsEnding());
}

}  // namespace
}  // namespace kk
