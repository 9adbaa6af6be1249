/*
 * Covers the level where a broom is balanced on a hand until a watch runs out: what starts the
 * watch, what counts as a fall, and how the delayed reload after a fall gets on with a win, a skip
 * or a pause. Tests reach into the level's fields to set up a tilt or a time directly, then run
 * single frames to see how it is judged.
 */
#include "levels/main/balance/balance.h"

#include "engine/physics2d/rigidbody.h"
#include "engine/ui/pointer_events.h"
#include "levels/level_test.h"
#include "screens/game_form.h"
#include "screens/pause_popup.h"

namespace kk {
namespace {

using WqScripts::Level38;
using Balance = test::LevelTest;

// Looks the level up afresh, so after a reload it gives the new one, and null while there is none.
// Tests keep the old Ref to tell the two apart.
Ref<Level38> Level() { return FindFirst<Level38>(); }

// Started, with the broom held still at that tilt.
Ref<Level38> StartedAt(float degrees) {
  const auto level = Level();
  level->StartCountDown();
  // Comes after the start, which leaves the body free to move; physics would otherwise swing the
  // broom away from the tilt under test.
  level->target->Get<Rigidbody2D>()->bodyType = BodyType::Kinematic;
  level->target->SetAngle(degrees);
  return level;
}

TEST_F(Balance, NothingRunsBeforeTheFirstMoveAndTheBroomStartsNearlyUpright) {
  // The starting tilt may differ with the seed, so several are tried.
  for (const uint64_t seed : {1, 2, 3, 4}) {
    Hand& hand = Play("Level63", seed);
    const auto level = Level();
    EXPECT_LE(std::abs(DeltaAngle(0, level->target->Angle())), Level38::kMostStartTilt);
    EXPECT_TRUE(level->target->Get<Rigidbody2D>()->IsKinematic());
    hand.Wait(1);
    EXPECT_EQ(level->currentTime, 0);
    EXPECT_FALSE(level->startGame);
  }
}

TEST_F(Balance, AFirstMoveOfTheHandStartsTheWatch) {
  Hand& hand = Play("Level63");
  const auto level = Level();
  hand.Press(level->hand);
  hand.MoveBy({0.1f, 0});
  EXPECT_TRUE(level->startGame);
  EXPECT_FALSE(level->target->Get<Rigidbody2D>()->IsKinematic());
  EXPECT_GT(level->currentTime, 0);
  EXPECT_NEAR(level->clock->fillAmount, level->currentTime / level->maxTime, 1e-5f);
}

// The watch is stopped by the win; grabbing the hand again must not set it ticking, nor does a
// later grab in the count start it over.
TEST_F(Balance, OnlyTheFirstGrabStartsTheWatch) {
  Hand& hand = Play("Level63");
  const auto level = Level();
  hand.Press(level->hand);
  hand.MoveBy({0.1f, 0});
  hand.Release();
  // Lets the sound run on a little first, so that a restart from zero would show as a smaller time
  // below.
  ASSERT_TRUE(hand.WaitUntil([&] { return level->audioClock->Time() > 0.1f; }));
  const float ticked = level->audioClock->Time();
  hand.Press(level->hand);
  hand.MoveBy({-0.1f, 0});
  hand.Release();
  EXPECT_GT(level->audioClock->Time(), ticked);

  level->EndGame();
  ASSERT_FALSE(level->audioClock->IsPlaying());
  hand.Press(level->hand);
  hand.MoveBy({0.1f, 0});
  hand.Release();
  EXPECT_FALSE(level->audioClock->IsPlaying());
}

TEST_F(Balance, FortyDegreesEitherWayIsStillUpright) {
  struct Case {
    float degrees;
    bool falls;
  };
  // 320 is 40 degrees the other way. Exactly 40 still stands, and half a degree more falls.
  for (const Case& c : {Case{40, false}, Case{320, false}, Case{40.5f, true}, Case{319.5f, true}}) {
    Hand& hand = Play("Level63");
    const auto level = StartedAt(c.degrees);
    hand.Wait(Hand::kFrame);
    EXPECT_EQ(level->waitToReset, c.falls) << c.degrees << " reads as " << level->target->Angle();
  }
}

TEST_F(Balance, AFallReloadsTheLevelASecondLater) {
  Hand& hand = Play("Level63");
  // Upright, so that only the broom's height can make it fall.
  const auto level = StartedAt(0);
  level->target->SetPosition(level->hand->Position() - Vec3(0, 0.1f, 0));  // below the hand
  hand.Wait(Hand::kFrame);
  ASSERT_TRUE(level->waitToReset);
  const float stopped = level->currentTime;
  hand.Wait(0.9f);
  EXPECT_EQ(level->currentTime, stopped);
  EXPECT_EQ(Level(), level);
  // The two waits fall on either side of the one second delay: 0.9 leaves the old level in place,
  // 1.3 finds a new one.
  hand.Wait(0.4f);
  ASSERT_TRUE(Level());
  EXPECT_NE(Level(), level);
  EXPECT_FALSE(Level()->startGame);
  EXPECT_EQ(Level()->currentTime, 0);
}

TEST_F(Balance, ASkipJustAfterAFallIsNotUndoneByTheReload) {
  Hand& hand = Play("Level63");
  const auto level = StartedAt(90);
  hand.Wait(Hand::kFrame);
  ASSERT_TRUE(level->waitToReset);
  level->EndGame();  // as the skip button does
  // Longer than the reload's delay, so a reload still pending would have replaced the level.
  hand.Wait(1.2f);
  EXPECT_EQ(Level(), level);
  EXPECT_TRUE(IsEnding());
}

// A pause in the second after a fall holds the reload back until the game goes on; a tap on Pause
// that the reload cuts short is lost with the screen it began on, and the next one pauses.
TEST_F(Balance, PausingAroundAFallNeverLeavesTimeStopped) {
  Hand& hand = Play("Level63");
  const auto level = StartedAt(90);
  hand.Wait(Hand::kFrame);
  ASSERT_TRUE(level->waitToReset);
  // Both look up the form on each call, because the reload replaces it along with its buttons.
  const auto pause = [] { return UIFormGame::instance->buttonPause->object(); };
  const auto popup = [] { return UIFormGame::instance->popUpSettingInGame; };
  hand.TapAt(pause());
  ASSERT_TRUE(popup()->IsShowed());
  // Far longer than the reload's delay, which therefore must not run while time is stopped.
  hand.Wait(3);
  EXPECT_EQ(Level(), level);
  EXPECT_EQ(Time::Scale(), 0);
  hand.TapAt(popup()->closePopupButton);
  EXPECT_EQ(Time::Scale(), 1);

  // Held down until the reload has come, so the release reaches a new button that never saw the
  // press and must not open the popup.
  hand.Press(pause());
  ASSERT_EQ(Level(), level);
  ASSERT_TRUE(hand.WaitUntil([&] { return Level() && Level() != level; }, 2));
  hand.Release();
  EXPECT_FALSE(popup()->IsShowed());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(ui::IsPressable(pause()));
  hand.TapAt(pause());
  EXPECT_TRUE(popup()->IsShowed());
  EXPECT_EQ(Time::Scale(), 0);
  hand.TapAt(popup()->closePopupButton);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Balance, TheTimeRunningOutWinsEvenAsItFalls) {
  Hand& hand = Play("Level63");
  const auto level = StartedAt(90);
  // One frame now brings both the end of the time and a fall at 90 degrees; the win has to come
  // first and leave no reload pending.
  level->currentTime = level->maxTime - 0.001f;
  hand.Wait(Hand::kFrame);
  EXPECT_TRUE(IsEnding());
  EXPECT_FALSE(level->waitToReset);
}

}  // namespace
}  // namespace kk
