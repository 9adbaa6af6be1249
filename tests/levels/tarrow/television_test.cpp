/*
 * Plays the television level through its chain of steps: the plug goes into the outlet, the
 * standby light blinks, the remote's button starts the set, and the level ends. The fixture finds
 * the scene's objects by path and counts clicks through the global audio listener. PlugIn must
 * come before a press of the button can start the set, so most of the later tests begin with it.
 * Timings are checked by waiting to a moment inside a step and reading object states there.
 */
#include "levels/tarrow/television/television.h"

#include <cmath>
#include <utility>

#include "engine/audio/audio.h"
#include "levels/level_test.h"

namespace kk::Tarrow::Game::Level1 {
namespace {

class Television : public test::LevelTest {
 protected:
  void TearDown() override {
    // The listener is global and captures this fixture, so it must be removed before the fixture
    // dies. The exchange limits that to tests that called CountClicks.
    if (std::exchange(listening, false)) audio::SetListener(nullptr);
    LevelTest::TearDown();
  }

  // Counts the remote's clicks from now on.
  void CountClicks() {
    const AudioClip click = Find<Level1_1>("/Stage")->remoteClick;
    listening = true;
    // The comparison adds 1 for the remote's clip and 0 for other sounds.
    audio::SetListener(
        [this, click](const audio::Played& played) { clicks += played.clip == click; });
  }
  int clicks = 0;
  bool listening = false;

  static Ref<Object> Plug() { return Find("/Outlet/Socket"); }
  static Ref<Object> Button() { return Find("/Remote/PowerButton"); }
  static float Alpha(const char* screen) { return Find<SpriteRenderer>(screen)->color.a; }

  static void PlugIn(Hand& hand) {
    // The drop is 0.2 right of the socket while the plug comes to rest 0.55 right of it, so the
    // final position shows that the level seats the plug itself.
    hand.DragOnto(Plug(), Find("/Outlet/ElectricSocket")->Position() + Vec3(0.2f, 0, 0));
    hand.Wait(0.6f);
  }
};

TEST_F(Television, ThePowerButtonDoesNothingUntilThePlugIsIn) {
  Hand& hand = Play("Level31");
  CountClicks();
  hand.Tap(Button());
  // The second tap lands while the first shake is still running. If a new shake took the tilted
  // angle as its rest, the plug would end up crooked.
  hand.Tap(Button());
  hand.Wait(0.1f);
  EXPECT_EQ(clicks, 2) << "a dead button still clicks";
  EXPECT_GT(std::abs(Plug()->Angle()), 1) << "and the plug shakes";
  hand.Wait(3);
  EXPECT_NEAR(Plug()->Angle(), 0, 0.01f) << "a shake over a shake ends upright";
  EXPECT_FALSE(IsEnding());
  EXPECT_EQ(Alpha("/Set/ScreenPreOpen"), 0);
  EXPECT_FALSE(Find("/StandbyLight")->ActiveSelf());
  EXPECT_EQ(Find<SpriteRenderer>("/Outlet/Front")->sortingOrder, 0);

  PlugIn(hand);
  EXPECT_TRUE(Find<Level1_1>("/Stage")->isTiviPowerOn);
  EXPECT_TRUE(Find("/StandbyLight")->ActiveSelf());
  const Vec3 hole = Find("/Outlet/ElectricSocket")->Position();
  EXPECT_NEAR(Plug()->Position().x, hole.x + 0.55f, 0.01f);
  EXPECT_NEAR(Plug()->Position().y, hole.y, 0.01f);
  EXPECT_EQ(Find<SpriteRenderer>("/Outlet/Back")->sortingOrder, 1);
  EXPECT_EQ(Find<SpriteRenderer>("/Outlet/Front")->sortingOrder, 3);

  const Vec3 home = Plug()->Position();
  hand.Drag(home - Vec3(0.7f, 0, 0), Vec3(-1, -4, 0));
  hand.Wait(0.3f);
  // The comparison is exact: even a small nudge of a seated plug fails.
  EXPECT_EQ(Plug()->Position(), home) << "once in, the plug stays in";
}

// The standby light takes its two colours in turn, starting with the second.
TEST_F(Television, TheStandbyLightBlinksEverySevenTenthsOfASecond) {
  Hand& hand = Play("Level31");
  PlugIn(hand);
  const auto light = Find<Level3::RedSignalPowerOn>("/StandbyLight");
  const int blinks = light->totalTime;
  // The parity of totalTime picks the colour: at 1 the light shows colors[1], at 2 colors[0]. The
  // count is read first because blinking began during PlugIn.
  EXPECT_EQ(light->sprPowerSinal->color, light->colors.at(blinks % 2));
  hand.Wait(0.7f);
  EXPECT_EQ(light->totalTime, blinks + 1);
  EXPECT_EQ(light->sprPowerSinal->color, light->colors.at((blinks + 1) % 2));
}

// Each bound ends the drag there and eases the plug back onto it.
TEST_F(Television, DraggingThePlugPastABoundDropsItOnTheBound) {
  struct Case {
    const char* name;
    Vec2 by;
    // A pointer to member lets one loop read x for the left bound and y for the upper one.
    float Vec3::*axis;
    float bound;
  };
  for (const Case& c : {Case{"left", {-8, 0}, &Vec3::x, -2}, Case{"up", {0, 12}, &Vec3::y, 4}}) {
    Hand& hand = Play("Level31");
    const Vec3 start = Plug()->Position();
    hand.Press(start - Vec3(0.7f, 0, 0));
    hand.MoveBy(c.by, 4);
    // The button is still held here, so the plug has time to ease back before the release.
    hand.Wait(0.2f);
    hand.Release();
    hand.Wait(0.3f);
    EXPECT_NEAR(Plug()->Position().*c.axis, c.bound, 0.01f) << c.name;
    EXPECT_FALSE(Find<Level1_1>("/Stage")->gobTouchSelected) << c.name;
  }
}

TEST_F(Television, TheSetComesOnAndTheLevelEndsAsTheRemoteIsPutAway) {
  Hand& hand = Play("Level31");
  PlugIn(hand);
  hand.Tap(Button());
  hand.Wait(0.35f);
  EXPECT_FALSE(Find("/StandbyLight")->ActiveSelf());
  EXPECT_TRUE(Find("/Set/OnLight")->ActiveSelf());
  // About 1.95 s after the press the welcome screen is opaque and the level is still running.
  hand.Wait(1.6f);
  EXPECT_EQ(Alpha("/Set/ScreenWellcome"), 1);
  EXPECT_EQ(Alpha("/Set/ScreenPreOpen"), 0);
  EXPECT_FALSE(IsEnding());

  hand.Tap(Button());  // a second press starts it all again, and the level still ends once
  EXPECT_TRUE(hand.WaitUntil(IsEnding, 1.5f));
  EXPECT_EQ(Find("/Remote")->Position(), Vec3(0, -8, 0));
  EXPECT_EQ(Find("/Remote")->LocalScale(), Vec3(0.7f, 0.7f, 0));
}

// The switching on is timed in real time: it goes on through a pause, and ends with the level.
TEST_F(Television, TheSetComesOnThroughAPauseButNotIntoTheNextLevel) {
  Hand& hand = Play("Level31");
  PlugIn(hand);
  hand.Tap(Button());
  // At scale 0 anything driven by scaled time stands still, so an ending within 3 s has to come
  // from real time.
  Time::SetScale(0);
  EXPECT_TRUE(hand.WaitUntil(IsEnding, 3));
  Time::SetScale(1);

  Hand& again = Play("Level31");
  PlugIn(again);
  again.Tap(Button());
  // The level is entered again while the set is still switching on. The wait of 3 matches the time
  // allowed for the ending above, so a leftover timer would show up.
  session().Enter("Level31");
  session().hand().Wait(3);
  EXPECT_FALSE(IsEnding());
}

TEST_F(Television, TheSpareSetOnlyAnswersItsButton) {
  Hand& hand = Play("Level77");
  hand.Tap(Button());
  // Four seconds is longer than the 3.45 s or so in which Level31 ends after its first press.
  hand.Wait(4);
  EXPECT_FALSE(IsEnding());
}

}  // namespace
}  // namespace kk::Tarrow::Game::Level1
