/*
 * Milks a cow in Level27 with a simulated hand and follows the milk frame by frame. Start has to
 * come first, as it sets the stage, the cow and the jar that the helpers read, and counts the
 * milking sounds through an audio listener. The tests then wait on the time of the milking
 * animation instead of the clock, because squeezes, drops and the check for a full jar are tied to
 * it.
 */
#include "levels/main/cows/cows.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "levels/level_test.h"

namespace kk {
namespace {

using Level_27::CowController;
using Level_27::Stage;

class Cows : public test::LevelTest {
 protected:
  Hand& Start() {
    Hand& hand = Play("Level27");
    stage = Find<Stage>("Stage");
    cow = stage->cowControllers.back();
    jar = stage->bottle;
    audio::SetListener([this](const audio::Played& played) {
      if (played.clip == cow->milkingSound) ++squeezes;
    });
    return hand;
  }
  // The listener points at this fixture, so it must be removed before the fixture goes. Without a
  // stage, none was set.
  void TearDown() override {
    if (stage) audio::SetListener(nullptr);  // Play tears down the level before, too
    LevelTest::TearDown();
  }

  Vec2 Udder() const { return cow->waterFlowContainer->Position2D() + Vec2(0.6f, 1.5f); }
  // Milk in the jar and on its way there.
  float Milk() const {
    float milk = jar->WaterAmount();
    for (const auto drop : FindAll<QxWaterFlow2D>()) milk += drop->WaterAmount();
    return milk;
  }
  // The time runs on over the cycles, so the second one spans 2 to 4. While another animation
  // plays the result is -1, which lets a wait for 0 end as soon as milking starts.
  float LoopTime() const {
    const auto current = cow->Get<Skeleton>()->state.Current(0);
    return current->name == cow->ACTION_2_RIGHT_HAND ? current->trackTime : -1;
  }
  void Frame(Hand& hand) { hand.Wait(Hand::kFrame); }
  // There is no time limit: the hand must be holding the udder, or the time never gets there.
  void UntilLoopTime(Hand& hand, float t) {
    while (LoopTime() < t) Frame(hand);
  }

  Ref<Stage> stage;
  Ref<CowController> cow;
  Ref<QxWaterContainer2D> jar;
  int squeezes = 0;
};

TEST_F(Cows, EachTwoSecondCycleSqueezesOnceAndDropsMilkOnlyFromOneSecondToAQuarterPast) {
  Hand& hand = Start();
  const std::string idle = cow->Get<Skeleton>()->state.Current(0)->name;
  EXPECT_EQ(idle, "idle_right hand");

  hand.Press(Udder());
  EXPECT_EQ(cow->actionIndex, 2);
  UntilLoopTime(hand, 0);
  for (int cycle = 0; cycle < 2; ++cycle) {
    int drops = 0;
    while (LoopTime() < 2.f * static_cast<float>(cycle + 1)) {
      // The cow reads the time at which the last frame posed it.
      const float t = LoopTime() - 2.f * static_cast<float>(cycle);
      const float before = Milk();
      Frame(hand);
      // A drop holds 0.01. Milk counts falling and landed drops alike, so a landing does not
      // change the sum and a difference can only be new drops.
      const int dropped = static_cast<int>(std::lround((Milk() - before) / 0.01f));
      if (t > 0 && t < 2) {
        EXPECT_EQ(dropped, 1 <= t && t <= 1.25f ? 1 : 0) << "at " << t;
      }
      drops += dropped;
    }
    // One drop falls per frame for a quarter of a second, and where the frames happen to lie
    // decides between 15 and 16.
    EXPECT_GE(drops, 15) << cycle;
    EXPECT_LE(drops, 16) << cycle;
    EXPECT_EQ(squeezes, cycle + 1);
  }
  hand.Release();
  EXPECT_EQ(cow->actionIndex, 0);
  EXPECT_EQ(cow->Get<Skeleton>()->state.Current(0)->name, idle);
}

TEST_F(Cows, LettingGoStopsTheDropsAtOnceButThoseFallingStillReachTheJar) {
  Hand& hand = Start();
  hand.Press(Udder());
  UntilLoopTime(hand, 1.1f);
  hand.Release();
  const float milk = Milk();
  EXPECT_GT(milk, 0);
  EXPECT_GT(FindAll<QxWaterFlow2D>().size(), 0u);
  hand.Wait(1.5f);
  EXPECT_EQ(FindAll<QxWaterFlow2D>().size(), 0u);
  // What was in the air at the release is now in the jar, with nothing lost or added.
  EXPECT_NEAR(jar->WaterAmount(), milk, 1e-4f);
}

TEST_F(Cows, AMilkingCutShortInTheFirstCycleKeepsItsNumberSoTheNextStartIsSilent) {
  Hand& hand = Start();
  hand.Press(Udder());
  UntilLoopTime(hand, 0.5f);
  hand.Release();
  EXPECT_EQ(squeezes, 1);

  hand.Press(Udder());
  UntilLoopTime(hand, 1.9f);
  // The first cycle after the new press passes without a sound, and the count rises only once the
  // time is past 2.
  EXPECT_EQ(squeezes, 1);
  UntilLoopTime(hand, 2.05f);
  EXPECT_EQ(squeezes, 2);
  hand.Release();
}

TEST_F(Cows, TheJarMustBeMoreThanNineTenthsFullAndThenTheCowsRestAndIgnorePresses) {
  Hand& hand = Start();
  hand.Press(Udder());
  UntilLoopTime(hand, 0.9f);
  // The jar is filled before the drops begin at 1 second, so the first of them already meets the
  // nine tenths.
  jar->SetWaterAmount(jar->containerArea * 0.9f);
  UntilLoopTime(hand, 1.f);
  Frame(hand);  // the first drop, with the jar at exactly nine tenths
  EXPECT_FALSE(IsEnding());
  EXPECT_FALSE(stage->isEndingGame);

  UntilLoopTime(hand,
                1.9f);  // They land after the quarter, so the next cycle's first drop sees it.
  EXPECT_FALSE(stage->isEndingGame);
  EXPECT_GT(jar->waterLevel, 0.9f);
  UntilLoopTime(hand, 3.f);
  Frame(hand);
  EXPECT_TRUE(stage->isEndingGame);
  EXPECT_EQ(cow->actionIndex, 0);
  EXPECT_EQ(cow->Get<Skeleton>()->state.Current(0)->name, "idle_right hand");
  hand.Release();

  stage->cowControllers.front()->OnMouseDown();
  EXPECT_EQ(stage->cowControllers.front()->actionIndex, 0);
}

}  // namespace
}  // namespace kk
