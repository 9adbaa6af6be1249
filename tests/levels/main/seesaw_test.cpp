/*
 * Rescues a cat from a plank that tips to one side: taps on the dipped side right it, and after
 * enough rescues the level ends. The fixture records the plank's states and counts the cries for
 * help from Start onwards, and TippedSide waits on that record before it picks the side to tap.
 * Start must therefore come first in every test.
 */
#include "levels/main/seesaw/seesaw.h"

#include "engine/audio/audio.h"
#include "levels/level_test.h"

namespace kk {
namespace {

using Kelmar::InteractableArea;
using Kelmar::Level95;
using Kelmar::WoodPlank;
using State = WoodPlank::State;

class Seesaw : public test::LevelTest {
 protected:
  // The listener set in Start captures this fixture, so it is replaced before the fixture is gone;
  // otherwise a later sound would call into a dead object.
  ~Seesaw() override { audio::SetListener({}); }

  Hand& Start() {
    Hand& hand = Play("Level56");
    level = Find<Level95>("Stage");
    plank = level->_woodPlank;
    // Only changes after this point are recorded, so the list can be empty, which Tipped checks
    // before it reads the last entry.
    plank->OnSwitchState().Add([this](State state) { states.push_back(state); });
    audio::SetListener([this](const audio::Played& sound) {
      if (sound.clip == level->_helpAudioClip) ++cries;
    });
    return hand;
  }
  // The side to tap, once the plank has tipped.
  Ref<InteractableArea> TippedSide(Hand& hand) {
    hand.WaitUntil([&] { return Tipped(); });
    // Only the dipped side's area is active, so looking at the left one is enough to tell them
    // apart.
    return level->_leftInteractableArea->object()->ActiveSelf() ? level->_leftInteractableArea
                                                                : level->_rightInteractableArea;
  }
  bool Tipped() const { return !states.empty() && Lean(states.back()); }
  static bool Lean(State state) { return state == State::LeanLeft || state == State::LeanRight; }
  // The bar's fill is a material value that starts at 1 and falls with each rescue.
  float Progress() const { return level->_progressSpriteRenderer->material.GetFloat("_ClipUvUp"); }

  Ref<Level95> level;
  Ref<WoodPlank> plank;
  std::vector<State> states;
  int cries = 0;
};

TEST_F(Seesaw, ThreeTapsOnTheDippedSideRightThePlankAndOnlyThatSideShows) {
  Hand& hand = Start();
  // The taps below are written out for three, so another setting stops the test here.
  ASSERT_EQ(level->_exitLeanStateTapTimes, 3);
  const Ref<InteractableArea> side = TippedSide(hand);
  const bool left = side == level->_leftInteractableArea;
  EXPECT_EQ(states.back(), left ? State::LeanLeft : State::LeanRight);
  EXPECT_TRUE((left ? level->_leftDangerTransform : level->_rightDangerTransform)->ActiveSelf());
  EXPECT_FALSE((left ? level->_rightDangerTransform : level->_leftDangerTransform)->ActiveSelf());
  EXPECT_FALSE((left ? level->_rightInteractableArea : level->_leftInteractableArea)
                   ->object()
                   ->ActiveSelf());

  hand.Tap(side);
  hand.Tap(side);
  hand.Wait(0.5f);
  EXPECT_TRUE(Tipped());
  // Two taps are one short: the plank stays tipped and the bar stays full.
  EXPECT_EQ(Progress(), 1);
  hand.Tap(side);
  hand.Wait(0.1f);
  EXPECT_EQ(states.back(), State::ReturnSeesaw);
  EXPECT_FALSE(side->object()->ActiveSelf());
  hand.Wait(0.3f);
  // One rescue out of four leaves 1 - 1 / 4 = 0.75. The bar is read after a further wait, once it
  // has settled.
  EXPECT_FLOAT_EQ(Progress(), 0.75f);
  EXPECT_EQ(level->_currentWoodPlankExitLeanStateTimes, 1);
  EXPECT_EQ(level->_currentTapTimes, 0);
}

TEST_F(Seesaw, ATapStillCountsUntilThePlankHasBegunToRise) {
  Hand& hand = Start();
  const Ref<InteractableArea> side = TippedSide(hand);
  // Clicking through the handler lets no frame pass between taps. The third makes the rescue and
  // resets the count, and the fourth counts as 1 because the plank has not yet begun to rise.
  for (int tap = 0; tap < 4; ++tap) side->OnClick()();  // all within one frame
  EXPECT_EQ(level->_currentWoodPlankExitLeanStateTimes, 1);
  EXPECT_EQ(level->_currentTapTimes, 1);
}

TEST_F(Seesaw, TheCatCriesEverySecondWhileTippedAndStopsTheMomentItRises) {
  Hand& hand = Start();
  const Ref<InteractableArea> side = TippedSide(hand);
  const Ref<Object> sweat = Find("Plank/Cat/Sweat");
  EXPECT_TRUE(sweat->ActiveSelf());
  hand.Wait(2.1f);
  // The cries come at once, after one second and after two, which makes three within 2.1 s.
  EXPECT_EQ(cries, 3);
  for (int tap = 0; tap < 3; ++tap) hand.Tap(side);
  const int cried = cries;
  // A cat still crying every second would add to the count during this wait.
  hand.Wait(2);
  EXPECT_EQ(cries, cried);
  EXPECT_FALSE(sweat->ActiveSelf());
}

TEST_F(Seesaw, AfterTheLastRescueThePlankRocksForEverAndTheCatCheers) {
  Hand& hand = Start();
  for (int rescue = 1; rescue <= level->_woodPlankLeanTimes; ++rescue) {
    const Ref<InteractableArea> side = TippedSide(hand);
    for (int tap = 0; tap < 3; ++tap) hand.Tap(side);
    hand.Wait(0.4f);
    // The bar goes through 0.75, 0.5 and 0.25 down to 0 at the fourth rescue.
    EXPECT_FLOAT_EQ(Progress(), 1 - rescue / 4.f);
  }
  hand.WaitUntil([&] { return states.back() == State::End; });
  EXPECT_TRUE(Find("Plank/Cat/Sparkles")->ActiveSelf());
  const float angle = plank->object()->LocalAngle();
  hand.Wait(0.25f);
  EXPECT_NE(plank->object()->LocalAngle(), angle);
  hand.Wait(2.8f);  // a second, five cheers, and a second more
  EXPECT_FALSE(IsEnding());
  hand.Wait(0.4f);
  EXPECT_TRUE(IsEnding());
  // One tip for each rescue and none after the last, although the plank keeps rocking.
  EXPECT_EQ(std::ranges::count_if(states, Lean), 4);
}

// Righted at once whenever it tips, the plank mostly tips the other way next.
TEST_F(Seesaw, MostTipsGoToTheOtherSide) {
  Start();
  plank->_seesawTimes = 1;
  int tips = 0, swaps = 0;
  State last = State::Start;
  plank->OnSwitchState().Add([&](State state) {
    if (!Lean(state)) return;
    // The first tip has no earlier one to compare with, because `last` begins as Start. So 201
    // tips give the 200 comparisons that the result is divided by.
    if (Lean(last)) swaps += state != last;
    ++tips;
    last = state;
  });
  session().hand().WaitUntil(
      [&] {
        // Setting the flag rights the plank without any taps.
        if (Tipped()) plank->CanExitLeaningState = true;
        return tips > 200;
      },
      400);
  // The share of swaps may lie between 0.5 and 0.7, that is 100 to 140 of the 200.
  EXPECT_NEAR(swaps / 200.f, 0.6f, 0.1f);
}

}  // namespace
}  // namespace kk
