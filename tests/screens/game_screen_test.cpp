/*
 * Drives the in-game interface by tapping named controls, and checks what follows in the level,
 * the save data, the ads and the clock. LaunchLevel brings up a level with its form; Win,
 * WatchVideo and Pass then move play, ads and time forward. Outside services are steered through
 * the Failures object in World, the remote values and the platform setting, so a failed load or
 * another platform can be played out on demand. The skip tests share ExpectSkipped as their last
 * step.
 */
#include "ads/admob_manager.h"
#include "ads/max_ads_manager.h"
#include "core/level_base.h"
#include "core/level_manager.h"
#include "core/save_manager.h"
#include "engine/platform/platform.h"
#include "engine/store/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "screens/dialog_canvas.h"
#include "screens/game_form.h"
#include "screens_test.h"
#include "services/stand_in.h"

namespace kk {
namespace {

class GameScreenTest : public test::ScreensTest {
 protected:
  // Call this right after the video ends: IsSkip has to be set already, and is cleared by the time
  // the win panel shows.
  void ExpectSkipped() {
    EXPECT_TRUE(UIFormGame::instance->IsSkip);
    WaitUntil([] { return Shown("WinPanel"); });
    EXPECT_FALSE(UIFormGame::instance->IsSkip);
    EXPECT_TRUE(ui::IsPressable(Find("Next")));
  }

  // Reads the object's own group only and counts an object without one as opaque.
  static float AlphaOf(std::string_view name) {
    const auto group = Find(name)->Get<CanvasGroup>();
    return group ? group->alpha : 1;
  }
};

TEST_F(GameScreenTest, PauseStopsTimeUntilItIsLeftInAnyWay) {
  LaunchLevel(3);
  EXPECT_FALSE(ui::HitTest({540, 960})) << "the level must get its presses";
  Tap("Pause");
  // Six seconds would be enough for the skip button to appear, so its absence shows that its
  // countdown stands still as well.
  Pass(6);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(Shown("Skip"));
  Tap("Resume");
  EXPECT_EQ(Time::Scale(), 1);

  const auto first = FindFirst<LevelBase>();
  Tap("Restart");
  // A Ref to a destroyed object is false, so this asks for both: the old level is gone and another
  // one has been loaded.
  EXPECT_TRUE(!first && FindFirst<LevelBase>());

  Tap("Pause");
  Tap("PauseHome");
  EXPECT_EQ(scenes::ActiveName(), "Home");
  // Leaving by way of home has to restore the scale too, or the home scene would stay frozen.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameScreenTest, TheSkipButtonComesAfterFiveSeconds) {
  LaunchLevel(3);
  Pass(4);
  EXPECT_FALSE(Shown("Skip"));
  Pass(1.1f);
  Tap("Skip");
  WatchVideo();
  ExpectSkipped();
}

TEST_F(GameScreenTest, TheSkipButtonWaitsForAVideo) {
  // A failure rate of 1 makes the ad loads fail, and it is set before the launch so that none
  // succeeds early. The 7 s wait then outlasts the usual five seconds.
  World::Get<services::Failures>().mediationLoad = 1;
  LaunchLevel(3);
  Pass(7);
  EXPECT_FALSE(Shown("Skip"));
  World::Get<services::Failures>().mediationLoad = 0;
  WaitUntil([] { return Shown("Skip"); });
}

TEST_F(GameScreenTest, AVideoThatEndsAfterTheLevelHasGoneSkipsNothing) {
  LaunchLevel(3);
  Pass(5.1f);
  Tap("Skip");
  scenes::Load("Home");  // as the way home is taken while the video plays
  WatchVideo();
  // The reward arrives when no level is left to skip, so it must neither change the scene nor log
  // a fault.
  EXPECT_EQ(scenes::ActiveName(), "Home");
  EXPECT_FALSE(FindFirst<LevelBase>());
  EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(GameScreenTest, ThePausePopupSkipsOnlyForAWholeVideo) {
  LaunchLevel(3);
  Tap("Pause");
  Tap("PauseSkip");
  // Closing the ad early gives no reward. The popup stays open, so the same button can be tapped
  // again.
  Tap("AdClose");
  EXPECT_FALSE(FindFirst<LevelBase>()->isEndingGame);
  Tap("PauseSkip");
  WatchVideo();
  ExpectSkipped();
}

TEST_F(GameScreenTest, TheSkipDialogSkips) {
  LaunchLevel(3);
  const auto dialog = Instantiate(scenes::FindPrefab("DialogSkipLevel"));
  // The new dialog gets one frame before it is tapped.
  Step();
  Tap("CloseSkip");
  EXPECT_FALSE(dialog->IsActive());
  dialog->SetActive(true);
  Tap("ConfirmSkip");
  WatchVideo();
  ExpectSkipped();
}

TEST_F(GameScreenTest, NextStartsTheNextLevel) {
  LaunchLevel(3);
  Win();
  EXPECT_FALSE(Shown("FakeNext") || Shown("Pause") || Shown("AdFree"));
  Tap("Next");
  EXPECT_EQ(LevelManager::currentLevel, 4);
  EXPECT_FALSE(Shown("WinPanel"));
}

TEST_F(GameScreenTest, AfterABlockNextGoesHomeAndTheListSlides) {
  // Blocks hold eight levels, so 16 is the last of the second and 17 opens the third.
  LaunchLevel(16);
  Win();
  EXPECT_FALSE(Shown("Next"));
  Tap("FakeNext");
  // Home first shows the old page, then slides to the new one. AllowMove ends as "false", so the
  // slide is not left pending for the next visit.
  EXPECT_EQ(TextOf("PageNumber"), "2");
  Pass(1.5f);
  EXPECT_EQ(TextOf("PageNumber"), "3");
  EXPECT_EQ(prefs::GetString("AllowMove"), "false");

  // The same panel comes after replays while the new block is the newest: they lead on.
  PinEmpty(3);
  // One replay lies inside a block and one at its end; both must go on to the following level, 4
  // and 17.
  for (const int replayed : {3, 16}) {
    SCOPED_TRACE(replayed);
    VisitHome();
    LevelManager::instance->SetLevel(replayed);
    WaitForLevel();
    Win();
    EXPECT_FALSE(Shown("Next"));
    Tap("FakeNext");
    EXPECT_EQ(LevelManager::currentLevel, replayed + 1);
    WaitForLevel();
  }

  // Having gone on to the end of the next block, the player finds its page at home.
  for (int level = 18; level <= 24; ++level) SaveManager::saveData.favoriteLevels.push_back(level);
  VisitHome();
  Pass(1.5f);
  EXPECT_EQ(TextOf("PageNumber"), "3");
  EXPECT_TRUE(ui::IsPressable(Find("LevelTile24")));
}

TEST_F(GameScreenTest, TheLastLevelLeadsOnlyHome) {
  LaunchLevel(71);
  Win();
  EXPECT_FALSE(Shown("Next") || Shown("FakeNext"));
  Tap("Home");
  EXPECT_EQ(scenes::ActiveName(), "Home");
}

TEST_F(GameScreenTest, TheAdFreeOfferFollowsAnInterstitial) {
  LaunchLevel(3);
  SetRemoteValue("remove_ads", 1);
  Win();
  EXPECT_FALSE(Shown("AdFree"));

  // The first win had the remote value but no interstitial, and showed no offer. Setting the count
  // by hand supplies the other condition.
  MaxAdsManager::instance->interShowed = 1;
  Tap("Next");
  Win();
  EXPECT_EQ(Find<Image>("AdFree")->sprite->name, "skip-ads-min");
  Tap("AdFree");
  WatchVideo();
  EXPECT_TRUE(AdmobManager::instance->isSkippingAds);
  EXPECT_FALSE(Shown("AdFree"));
}

TEST_F(GameScreenTest, RecordingAidsHideTheInterface) {
  prefs::SetInt("UIHide", 1);
  LaunchLevel(3);
  // Alphas are not negative, so a sum of 0 means that all three are hidden.
  EXPECT_EQ(AlphaOf("Buttons") + AlphaOf("TopBar") + AlphaOf("Character"), 0);
  EXPECT_EQ(AlphaOf("ThumbsUp"), 1);
  EXPECT_FALSE(Shown("HiddenToggle"));

  platform::CurrentSettings().development = true;
  // The toggle depends on the development setting, and the restart makes the form read it again.
  Tap("Restart");
  Tap("HiddenToggle");
  EXPECT_FALSE(Shown("Pause"));
  EXPECT_EQ(AlphaOf("ThumbsUp"), 0);
  Tap("HiddenToggle");
  EXPECT_TRUE(Shown("Pause"));
  EXPECT_EQ(AlphaOf("TopBar"), 1);
}

TEST_F(GameScreenTest, TheRatingEndsAsThePlatformAndTheStoreDecide) {
  // The three ways the popup can end: still open, inactive but alive, or removed.
  enum Ending { Stays, Hidden, Destroyed };
  using enum PlatformKind;
  const struct {
    PlatformKind platform;
    int stars;
    float requestFails, launchFails;
    bool thanks;
    Ending ending;
  } cases[] = {
      {Desktop, 5, 0, 0, false, Stays},     {Ios, 2, 0, 0, false, Stays},
      {Editor, 4, 0, 0, false, Stays},      {Android, 4, 0, 0, true, Destroyed},
      {Android, 5, 0, 0, false, Destroyed}, {Android, 5, 1, 0, false, Hidden},
      {Android, 5, 0, 1, false, Destroyed},
  };

  LaunchLevel(2);
  Win();
  for (const auto& rating : cases) {
    SCOPED_TRACE(&rating - cases);
    SetPlatform(rating.platform);
    World::Get<services::Failures>().reviewRequest = rating.requestFails;
    World::Get<services::Failures>().reviewLaunch = rating.launchFails;
    const Ref<Object> popup = FindObject("PopUpRateGame");
    const Ref<Object> stars = popup->Find("Card/Stars");

    // Children count from 0, so four stars means a press on child 3.
    PressScreen(ui::ScreenRect(stars->Child(rating.stars - 1)).Center());
    Release();
    // The first press settles the rating. If this one were taken, the image count below would drop
    // to that of one star.
    PressScreen(ui::ScreenRect(stars->Child(0)).Center());  // too late
    Release();
    // Five images are there from the start, and each star given adds one: a rating of 4 makes 9.
    EXPECT_EQ(std::ssize(stars->GetAllInChildren<Image>()), 5 + rating.stars);
    EXPECT_EQ(Shown("ThankYou"), rating.thanks);

    Pass(1.5f);
    // The test for a destroyed popup comes first, because a dead reference cannot be asked whether
    // it is active.
    EXPECT_EQ(!popup ? Destroyed : popup->IsActive() ? Stays : Hidden, rating.ending);
    if (rating.ending == Stays) Tap("CloseRating");
    EXPECT_TRUE(ui::IsPressable(Find("Next")));

    // Opens the popup again for the next case; the first case used the one that came with the win.
    Tarrow::Game::Level3::DialogCanvas::instance->ShowDialogRate();
    Pass(0.5f);
  }
}

}  // namespace
}  // namespace kk
