/*
 * Runs the claw machine through whole drops, lever moves, a frozen start and the ways to win.
 * Start loads the level and sets the references that the helpers read, so it comes before them. A
 * drop is followed through the button's state: it leaves IDLE, rises with or without a toy, and
 * ends in IDLE again, with RETURNING seen on the way after a catch. WaitFor polls that state, so a
 * test can step in at a chosen moment of the drop.
 */
#include "levels/plinkora/claw_crane/claw_crane.h"

#include <algorithm>

#include "levels/level_test.h"

namespace kk::Plinkora::Levels::UFOCatcher {
namespace {

using State = ButtonUseUFO::State;

class ClawCrane : public test::LevelTest {
 protected:
  Hand& Start(uint64_t seed = 1) {
    Hand& hand = Play("Level44", seed);
    level = Find<LvUFOCatcher>("Stage");
    button = level->buttonUseUFO;
    lever = level->sliderUFO;
    return hand;
  }
  bool IsIn(Ref<Toy> toy) const {
    return std::ranges::find(level->_toys, toy) != level->_toys.end();
  }
  // Leaves only `keep` in the machine, resting on the floor at x.
  void OnlyToyAt(Ref<Toy> keep, float x) const {
    // The others are switched off rather than made to vanish, so clearing the floor does not go
    // through the path that counts toys as taken.
    for (const Ref<Toy> toy : level->_toys) {
      if (toy != keep) toy->object()->SetActive(false);
    }
    keep->Rb()->SetPosition({x, -1.6f});
    keep->Rb()->SetRotation(0);
    keep->Rb()->Stop();
  }
  bool WaitFor(Hand& hand, State state, float seconds = 8) const {
    return hand.WaitUntil([&] { return button->_state == state; }, seconds);
  }
  Vec2 Bar() const { return lever->ufoBarRigidbody->Position(); }

  Ref<LvUFOCatcher> level;
  Ref<ButtonUseUFO> button;
  Ref<SliderUFO> lever;
};

TEST_F(ClawCrane, TheClawTakesTheToyItMeetsOutOfTheMachineAndComesBackToRest) {
  Hand& hand = Start();
  ASSERT_TRUE(level->IsArmed());
  const Ref<Toy> bear = Find<Toy>("Toys/Bear");
  // Placed right under the bar, so the claw meets the bear without the lever being moved.
  OnlyToyAt(bear, Bar().x);
  hand.Wait(0.5f);
  // Taken after the wait and before the press, as the rest position that the bar must return to at
  // the end.
  const Vec2 bar = Bar();
  EXPECT_TRUE(bear->Rb()->IsSimulated());

  hand.Tap(button);
  ASSERT_TRUE(WaitFor(hand, State::ASCENDING_WITH_TOY, 4));
  EXPECT_EQ(button->_pickedToy, bear);
  EXPECT_FALSE(bear->Rb()->IsSimulated());
  // Another press while it is busy does not start a second drop.
  hand.Tap(button);
  ASSERT_TRUE(WaitFor(hand, State::RETURNING));
  EXPECT_FALSE(IsIn(bear));
  // Exactly one entry: the bear is recorded once, in spite of the second press.
  EXPECT_THAT(level->_toysVanished, ::testing::ElementsAre(bear));
  EXPECT_FALSE(bear->object()->ActiveSelf());
  EXPECT_TRUE(Find("Prizes/PrizeBear")->ActiveSelf());
  ASSERT_TRUE(WaitFor(hand, State::IDLE, 2));
  EXPECT_FLOAT_EQ(button->Depth(), button->distanceOrigin);
  EXPECT_NEAR(Distance(Bar(), bar), 0, 1e-4f) << "back from its jolt";
}

TEST_F(ClawCrane, AnEmptyDropComesBackEmptyAndIgnoresAToyThatSlipsInOnTheWayUp) {
  Hand& hand = Start();
  // The one toy left is held aside, out of the claw's way.
  const Ref<Toy> frog = Find<Toy>("Toys/Frog");
  OnlyToyAt(frog, 2.6f);
  // Kinematic, so it hangs at the height set next instead of falling to the floor.
  frog->Rb()->SetKinematic(true);
  frog->Rb()->SetPosition({2.6f, 1});
  hand.Tap(button);
  ASSERT_TRUE(WaitFor(hand, State::ASCENDING_NO_TOY, 5));
  // With nothing to meet, the claw goes down to its full depth before it turns back.
  EXPECT_NEAR(button->Depth(), button->distanceMaxDescend, 1e-4f);

  const Ref<Object> zone = button->machineHandPickableTriggerForward->object();
  // Moved in only after the rise has begun, so the catch must depend on the state and not just on
  // the zone being touched.
  frog->Rb()->SetPosition(zone->Position2D());
  ASSERT_TRUE(WaitFor(hand, State::IDLE));
  EXPECT_TRUE(IsIn(frog));
  EXPECT_FALSE(button->_pickedToy);
  EXPECT_TRUE(frog->Rb()->IsSimulated());
}

// One that slipped in on an empty rise rides up on the closed fingers, inside the zone already.
TEST_F(ClawCrane, TheNextDropTakesAToyThatIsInThePickZoneAlready) {
  Hand& hand = Start();
  const Ref<Toy> frog = Find<Toy>("Toys/Frog");
  OnlyToyAt(frog, 2.6f);
  const Ref<Object> zone = button->machineHandPickableTriggerForward->object();
  frog->Rb()->SetKinematic(true);
  frog->Rb()->SetPosition(zone->Position2D());
  hand.Wait(0.3f);
  ASSERT_EQ(button->_state, State::IDLE);

  hand.Tap(button);
  // One second is far less than the waits for a drop that has to reach down, so the toy must be
  // taken early in the descent.
  ASSERT_TRUE(WaitFor(hand, State::ASCENDING_WITH_TOY, 1));
  EXPECT_EQ(button->_pickedToy, frog);
  ASSERT_TRUE(WaitFor(hand, State::IDLE));
  EXPECT_FALSE(IsIn(frog));
}

TEST_F(ClawCrane, TheBarSpeedsUpAndSlowsDownGentlyAndStaysWithinItsLimit) {
  Hand& hand = Start();
  hand.Grab(lever);
  hand.MoveBy({3, 0}, Hand::kTopSpeed);  // far past the lever's bound
  EXPECT_NEAR(lever->object()->Position().x - lever->_sliderOriginPos.x, lever->dragBound, 1e-4f);

  float fastest = 0;
  // Only gains in speed are limited here; a frame that slows the bar gives a negative difference
  // and passes. The check on `fastest` below keeps a bar that never moves from passing too.
  for (int frame = 0; frame < 20; ++frame) {
    const float before = lever->_ufoBarCurrentVelocityX;
    hand.Wait(Hand::kFrame);
    fastest = std::max(fastest, lever->_ufoBarCurrentVelocityX);
    EXPECT_LE(lever->_ufoBarCurrentVelocityX - before,
              lever->ufoBarMaxSteering * Hand::kFrame + 1e-3f);
  }
  EXPECT_GT(fastest, 1);

  hand.Wait(3);
  EXPECT_NEAR(Bar().x, lever->_ufobarBoundX, 1e-3f);
  EXPECT_FLOAT_EQ(lever->_ufoBarCurrentVelocityX, 0);

  // At full speed it covers the whole of it, whether or not physics steps between two frames.
  hand.MoveBy({-6, 0}, Hand::kTopSpeed);
  // The bar now runs left, so full speed is negative. With a maximum of 4, for instance, the wait
  // ends at -3.9999 or lower.
  ASSERT_TRUE(hand.WaitUntil(
      [&] { return lever->_ufoBarCurrentVelocityX <= 1e-4f - lever->ufoBarMaxSpeed; }, 1));
  const float from = Bar().x;
  hand.Wait(0.2f);
  // Distance is speed times time: at a maximum of 4 the bar would have to cover 0.8 in these 0.2
  // seconds.
  EXPECT_NEAR(from - Bar().x, lever->ufoBarMaxSpeed * 0.2f, 0.01f);
  hand.Release();
  hand.Wait(1);
  EXPECT_NEAR(lever->object()->Position().x, lever->_sliderOriginPos.x, 1e-3f);
  EXPECT_FLOAT_EQ(lever->_ufoBarCurrentVelocityX, 0);
}

// Started under a full-screen ad, the machine is not armed until time runs again.
TEST_F(ClawCrane, TheToysHangStillAndTheControlsWaitWhileTimeStandsStill) {
  Start();
  // At 0.09 time still creeps on, yet it has to count as standing still just like 0.
  for (const float scale : {0.f, 0.09f}) {
    SCOPED_TRACE(scale);
    Time::SetScale(scale);
    // Entered after the scale is set, so the level starts frozen. Its objects are new, which is
    // why `level` and `button` are looked up again.
    session().Enter("Level44");
    Hand& hand = session().hand();
    level = Find<LvUFOCatcher>("Stage");
    button = level->buttonUseUFO;
    const Ref<Toy> bear = Find<Toy>("Toys/Bear");
    const Vec2 hung = bear->Rb()->Position();
    hand.Wait(1);
    EXPECT_FALSE(level->IsArmed());
    EXPECT_FALSE(bear->Rb()->simulated);
    EXPECT_EQ(bear->Rb()->Position(), hung);
    hand.Tap(button);
    EXPECT_EQ(button->_state, State::IDLE);

    Time::SetScale(1);
    hand.Wait(0.1f);
    EXPECT_TRUE(level->IsArmed());
    EXPECT_TRUE(bear->Rb()->simulated);
  }
}

TEST_F(ClawCrane, TakingEveryToyOrEveryRequiredOneWinsAndLocksTheControls) {
  struct Case {
    bool required;
    std::vector<std::string> wanted;
  };
  // Without required toys, the bunny wins as the last one out. With an empty list of required
  // toys, taking it is enough. With the duck required, the bunny alone must not win.
  for (const Case& test : {Case{false, {}}, Case{true, {}}, Case{true, {"Toys/Duck"}}}) {
    SCOPED_TRACE(test.wanted.size());
    Hand& hand = Start();
    const Ref<Toy> bunny = Find<Toy>("Toys/Bunny");
    level->isUseRequiredToys = test.required;
    level->requiredToys.clear();
    for (const auto& name : test.wanted) level->requiredToys.push_back(Find<Toy>(name));
    // All but the bunny are out already when it is taken.
    if (!test.required) {
      // Loops over a copy, because toys leave `_toys` as they are taken and that would upset a
      // loop over the list itself.
      for (const Ref<Toy> toy : std::vector(level->_toys)) {
        if (toy != bunny) toy->Vanish();
      }
    }
    ASSERT_FALSE(IsEnding());
    bunny->Vanish();
    const bool wins = !test.required || test.wanted.empty();
    // The locks are read straight after the toy vanishes, before the wait for the ending, and must
    // stay open in the case that does not win.
    EXPECT_EQ(button->isPreventUse.Value(), wins);
    EXPECT_EQ(lever->isPreventDrag.Value(), wins);
    EXPECT_EQ(hand.WaitUntil(IsEnding, 2), wins);
  }
}

}  // namespace
}  // namespace kk::Plinkora::Levels::UFOCatcher
