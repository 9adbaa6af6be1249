/*
 * Shares juice between a cat's and a duck's cup in Level11, where pressing a cup makes another
 * vessel pour into it. Start plays the level and sets stage, bottle, cat and duck from it, so it
 * comes first in each test and again for each case. Many cases set the juice directly, as an
 * amount or as waterLevel, which is the amount divided by containerArea.
 */
#include "levels/main/share_bottle/share_bottle.h"

#include "levels/level_test.h"

namespace kk {
namespace {

using Level11::Cup;
using Level11::Stage;

class ShareBottle : public test::LevelTest {
 protected:
  Hand& Start() {
    Hand& hand = Play("Level11");
    stage = Find<Stage>("Stage");
    bottle = stage->bottle;
    cat = stage->cups[0];
    duck = stage->cups[1];
    return hand;
  }
  static Vec2 Middle(const Ref<Cup>& cup) { return cup->center->Position2D(); }

  Ref<Stage> stage;
  Ref<QxWaterContainer2D> bottle;
  Ref<Cup> cat, duck;
};

TEST_F(ShareBottle, TheTargetIsHalfOfAllTheJuiceAndTheCupsKnowEachOther) {
  Start();
  const float total = bottle->WaterAmount() + cat->WaterAmount() + duck->WaterAmount();
  EXPECT_FLOAT_EQ(stage->targetCupWaterAmount, total / 2);
  // The threshold is 5 % of the target, not of the total: 5 in all gives a target of 2.5 and a
  // threshold of 0.125.
  EXPECT_FLOAT_EQ(stage->snapThreshold, 0.05f * total / 2);
  EXPECT_EQ(cat->otherCup, duck);
  EXPECT_EQ(duck->otherCup, cat);
  EXPECT_FLOAT_EQ(cat->bottlePourPos.x, cat->object()->Position().x);
  EXPECT_FLOAT_EQ(duck->bottlePourPos.x, duck->object()->Position().x);
}

// Which vessel a press on the cat's cup sets pouring, by what the others hold.
TEST_F(ShareBottle, APressPoursFromTheBottleWhileItHoldsAnyElseFromTheOtherCup) {
  struct Case {
    float bottle, duck;
    const char* source;
  };
  // The bottle goes first even when the other cup holds more. With both empty, nothing pours.
  for (const Case c : {Case{1, 2.5f, "bottle"}, {0, 1, "duck"}, {0, 0, "none"}}) {
    Hand& hand = Start();
    // Amounts are turned into levels here: 1 in a vessel with an area of 2 stands at 0.5.
    bottle->waterLevel = c.bottle / bottle->containerArea;
    duck->waterLevel = c.duck / duck->containerArea;
    hand.Press(Middle(cat));
    hand.Wait(0.4f);  // the source's way over
    // An empty pouringContainer means that no source was chosen, so it is tested before the
    // comparison with the bottle.
    const std::string source = !cat->pouringContainer            ? "none"
                               : cat->pouringContainer == bottle ? "bottle"
                                                                 : "duck";
    EXPECT_EQ(source, c.source) << c.bottle << " " << c.duck;
    EXPECT_EQ(bottle->isPouring, source == "bottle");
    EXPECT_EQ(duck->isPouring, source == "duck");
    if (source != "none") {
      const Vec2 at = cat->pouringContainer->object()->Position2D();
      // By now the source has reached the pouring place that belongs to the pressed cup.
      EXPECT_NEAR(at.x, cat->bottlePourPos.x, 1e-3f);
      EXPECT_NEAR(at.y, cat->bottlePourPos.y, 1e-3f);
    }
    hand.Release();
    hand.Wait(0.5f);
    EXPECT_FALSE(bottle->isPouring || duck->isPouring);
    // This holds for every case, also where the duck's cup never left its place.
    EXPECT_NEAR(duck->object()->Position().x, 0.45f, 1e-3f);  // back in its place
  }
}

TEST_F(ShareBottle, WhileTheEmptyBottleIsTossedForASecondPressesAreIgnored) {
  Hand& hand = Start();
  // The cat's cup gets some juice so that there is a source left once the bottle is empty.
  cat->SetWaterAmount(1);
  hand.Press(Middle(duck));
  ASSERT_TRUE(hand.WaitUntil([&] { return stage->isThrowingBottle; }));
  hand.Release();
  EXPECT_FALSE(bottle->isPouring);

  hand.Press(Middle(duck));
  hand.Wait(0.2f);
  // The cat's cup has juice to give, so only the throw can be holding the pouring back.
  EXPECT_FALSE(cat->isPouring);
  hand.Release();
  ASSERT_TRUE(hand.WaitUntil([&] { return !stage->isThrowingBottle; }, 1));
  EXPECT_FALSE(bottle->object()->IsActive());

  // The press made during the throw was lost, so a new one is needed to start pouring.
  hand.Press(Middle(duck));
  hand.Wait(0.2f);
  EXPECT_TRUE(cat->isPouring);
  hand.Release();
}

// Turned over the other cup, a cup must still find its own bottom, or it stops pouring with juice
// left in it.
TEST_F(ShareBottle, HeldLongEnoughTheEmptyCupTakesAllOfTheFullOne) {
  Hand& hand = Start();
  const float total = 2 * stage->targetCupWaterAmount;
  // Half way through, both cups hold exactly the target, and with the usual threshold the level
  // would snap and end there.
  stage->snapThreshold = 0;  // no win on the way
  bottle->waterLevel = 0;
  // All the juice goes into the cat's cup; the total was read before the bottle was emptied.
  cat->SetWaterAmount(total);
  hand.Press(Middle(duck));
  hand.Wait(10);
  EXPECT_LT(cat->WaterAmount(), 0.01f);
  EXPECT_NEAR(duck->WaterAmount(), total, 0.01f);
  hand.Release();
}

// Both cups must be within 5 % of the target at once.
TEST_F(ShareBottle, BothCupsWithinTheThresholdSnapToTheTargetAndWin) {
  struct Case {
    float cat, duck;  // in thresholds from the target
    bool wins;
  };
  for (const Case c :
       {Case{1.02f, 0, false}, {0, -1.02f, false}, {0.98f, -0.98f, true}, {-0.5f, 0.5f, true}}) {
    Hand& hand = Start();
    const float target = stage->targetCupWaterAmount, snap = stage->snapThreshold;
    bottle->waterLevel = 0;
    cat->waterLevel = (target + c.cat * snap) / cat->containerArea;
    duck->waterLevel = (target + c.duck * snap) / duck->containerArea;
    hand.Wait(Hand::kFrame);
    EXPECT_EQ(IsEnding(), c.wins) << c.cat << " " << c.duck;
    if (c.wins) {
      // Winning moves both amounts onto the target itself, not merely near it.
      EXPECT_FLOAT_EQ(cat->WaterAmount(), target);
      EXPECT_FLOAT_EQ(duck->WaterAmount(), target);
    }
  }
}

TEST_F(ShareBottle, AfterTheWinEachCupIsDrunkThroughItsStrawAfterADelay) {
  Hand& hand = Start();
  const float target = stage->targetCupWaterAmount;
  // Both cups are set to the target, so the win comes in the very next frame.
  cat->SetWaterAmount(target);
  duck->SetWaterAmount(target);
  bottle->waterLevel = 0;
  hand.Wait(Hand::kFrame);
  ASSERT_TRUE(IsEnding());
  EXPECT_FALSE(cat->straw->ActiveSelf());

  // The straws appear only once the delay after the win has passed.
  hand.Wait(stage->beforeEndGameDelay + 0.05f);
  EXPECT_TRUE(cat->straw->ActiveSelf());
  EXPECT_TRUE(duck->straw->ActiveSelf());
  hand.Wait(cat->suckDelay - 0.1f);
  // This is 0.05 s before the drinking starts, so nothing may be missing yet.
  EXPECT_FLOAT_EQ(cat->WaterAmount(), target);
  hand.Wait(cat->suckDur / 2);
  // The level falls evenly, so half of the drinking time leaves about half of the juice. The
  // tolerance covers the 0.05 s by which the check comes early.
  EXPECT_NEAR(cat->WaterAmount(), target / 2, 0.05f);
  // The extra 0.2 s lets both cups run fully dry, hence the exact zeros.
  hand.Wait(cat->suckDur / 2 + 0.2f);
  EXPECT_EQ(cat->waterLevel, 0);
  EXPECT_EQ(duck->waterLevel, 0);
}

}  // namespace
}  // namespace kk
