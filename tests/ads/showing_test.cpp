/*
 * Exercises the showing of ads in a running game: rewarded videos, interstitials, banners, app
 * open and native ads. The tests launch a session, let game time pass, press buttons by name and
 * check the screen, the time scale and the continuation that was handed to the ad call. The values
 * in Failures are chances, so 1 makes the attempts of that kind fail and 0 lets them succeed. Many
 * waits end just before or just after a limit, so a changed pace or retry delay in the game breaks
 * them.
 */
#include <algorithm>

#include "ads/ads_test.h"
#include "ads/native_ads.h"
#include "core/level_manager.h"
#include "core/remote_config_manager.h"
#include "engine/audio/audio.h"
#include "engine/scene/screen.h"
#include "services/service.h"

namespace kk {
namespace {

using Ads = test::AdsTest;
using playtest::Session;

// Whether a request for an interstitial brings one up. It is closed again.
bool TryInterstitial(Session& session) {
  int ran = 0;
  MaxAdsManager::instance->ShowInter(AdsPos::NextLevel, [&] { ++ran; });
  session.hand().Wait(0.1f);
  // The continuation runs exactly once with or without an ad. With one, it has run before the ad
  // is closed.
  EXPECT_EQ(ran, 1);
  if (!FindObject("AdInterstitial")) return false;
  session.PressButton([] { return FindObject("AdClose"); }, "close");
  session.hand().Wait(0.1f);
  return true;
}

TEST_F(Ads, OnlyAVideoWatchedThroughSkipsTheLevel) {
  Launch();
  Press("Skip");
  EXPECT_EQ(Time::Scale(), 0);
  // Too short for the reward: closing now resumes the game but does not skip the level. The nine
  // seconds further down let the video finish.
  Wait(4);
  Press("AdClose");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Session::IsEnding());

  Press("Skip");
  Wait(9);
  EXPECT_TRUE(Session::IsWon());
  EXPECT_EQ(LevelManager::HighestUnlockedLevel(), 2);
}

TEST_F(Ads, AFullScreenAdTakesEveryPress) {
  Launch();
  Press("Skip");
  session->hand().TapAt(FindObject("Switch"));
  Press("AdClose");
  // Gives the switch time to start the ending, had the tap reached it.
  Wait(3);
  EXPECT_FALSE(Session::IsEnding()) << "The switch under the video was pressed.";

  // The same tap now works, which proves that it was the ad that stopped the first one.
  session->hand().TapAt(FindObject("Switch"));
  Wait(0.5f);
  EXPECT_TRUE(Session::IsEnding());
}

TEST_F(Ads, AVideoUnlocksANormalAndASpecialLevel) {
  Launch();
  scenes::Load("Home");
  // For a build that leaves out the level at this position.
  session->world().package().Add(Document{"Level6", "scene", "common", "", "objects: {}"});
  Press("LevelTile6");
  Press("UnlockNormal");
  Wait(7);
  EXPECT_EQ(LevelManager::currentLevel, 6);
  EXPECT_THAT(SaveManager::saveData.favoriteLevels, ::testing::Contains(6));

  scenes::Load("Home");
  Press("SpecialTab");
  session->world().package().Add(Document{"SpecialLevel9", "scene", "common", "", "objects: {}"});
  Press("SpecialTile9");
  Press("UnlockSpecial");
  Wait(7);
  EXPECT_THAT(SaveManager::saveData.speicalLevels, ::testing::ElementsAre(9));
}

TEST_F(Ads, InterstitialsKeepTheirPaceAndFallBackOnTheBackfill) {
  Launch();
  UnlockUpTo(4);
  // With the 2 seconds of the launch this makes 44, one short of the limit.
  Wait(42);
  EXPECT_FALSE(TryInterstitial(*session)) << "before 45 s";
  Wait(1);
  // The 45 seconds are over by now, so only the level can hold the ad back.
  UnlockUpTo(3);
  EXPECT_FALSE(TryInterstitial(*session)) << "at the start level";

  UnlockUpTo(4);
  // The first interstitial has loaded already and still shows. Later loads fail, which leaves the
  // following ads to the backfill.
  Failures().mediationLoad = 1;
  Win();
  Press("Home");
  EXPECT_EQ(scenes::ActiveName(), "Home") << "behind the ad";
  EXPECT_TRUE(audio::IsPaused());
  Press("AdClose");
  EXPECT_FALSE(TryInterstitial(*session)) << "right after one";

  Wait(45);
  EXPECT_TRUE(TryInterstitial(*session));
  EXPECT_TRUE(TryInterstitial(*session)) << "The backfill leaves the timer alone.";
  // Three ads came up, but the two from the backfill are not counted.
  EXPECT_EQ(MaxAdsManager::instance->interShowed, 1);
}

TEST_F(Ads, WithNoLevelUnlockedNoInterstitialIsDue) {
  Launch([] {}, 0.5f);
  // With the threshold this low, only the empty list can hold the ad back. The same request
  // succeeds once level 1 is listed.
  Tarrow::Game::RemoteConfigManager::instance->dictValue["inter_start_level"] = "-1";
  Wait(45);
  SaveManager::saveData.favoriteLevels.clear();
  EXPECT_FALSE(TryInterstitial(*session));
  SaveManager::saveData.favoriteLevels = {1};
  EXPECT_TRUE(TryInterstitial(*session));
}

TEST_F(Ads, BothKindsOfAdFreePeriodAreBoughtOnTheWinPanel) {
  for (const char* kind : {"1", "2"}) {
    Launch([] {}, 0.5f);
    Tarrow::Game::RemoteConfigManager::instance->dictValue["remove_ads"] = kind;
    UnlockUpTo(4);
    Wait(45);
    // Shows that ads do come before the purchase, so that their absence afterwards means
    // something.
    ASSERT_TRUE(TryInterstitial(*session));
    AdmobManager::instance->ShowBanner();
    Win();
    EXPECT_TRUE(Shows("AdBanner"));
    Press("AdFree");
    // Longer than the 45 seconds between interstitials, so the pace cannot be what refuses the
    // next one.
    Wait(55);

    platform::SetAppState(platform::AppState::Background);
    platform::SetAppState(platform::AppState::Foreground);
    EXPECT_FALSE(TryInterstitial(*session));
    EXPECT_FALSE(Shows("AdBanner") || Shows("AdAppOpen"));

    const auto startLevel = [] { LevelManager::instance->SetLevel(1); };
    for (int start = 0; start < 4; ++start) startLevel();
    Wait(245);
    EXPECT_TRUE(AdmobManager::instance->isSkippingAds);
    // Both kinds survive four level starts and 55 + 245 = 300 seconds. Kind 1 then ends with time,
    // within 6 more seconds, and kind 2 with a fifth start.
    kind[0] == '1' ? Wait(6) : startLevel();
    EXPECT_FALSE(AdmobManager::instance->isSkippingAds) << kind;
  }
}

TEST_F(Ads, TheAppOpenAdComesOnALaterLaunchAndOnAReturn) {
  options.scene.clear();
  Launch([] {}, 1);
  EXPECT_FALSE(Shows("AdAppOpen"));
  // The saves outlast the session, so this counts as a later launch.
  Launch([] {}, 1);
  Press("AdClose");
  Wait(3);
  EXPECT_EQ(scenes::ActiveName(), "Init");

  platform::SetAppState(platform::AppState::Background);
  platform::SetAppState(platform::AppState::Foreground);
  EXPECT_TRUE(Shows("AdAppOpen"));
}

TEST_F(Ads, EitherSwitchKeepsTheAppOpenAdAway) {
  options.scene.clear();
  for (const auto flag : {&Settings::cheatAds, &Settings::cheatForMarketing}) {
    options.settings.*flag = true;
    Launch([] {}, 1);
    // Launched twice because the first launch shows no such ad in any case.
    Launch([] {}, 1);
    EXPECT_FALSE(Shows("AdAppOpen"));
    Wait(4);
    EXPECT_EQ(scenes::ActiveName(), "Init") << "The loading must not wait for it.";

    platform::SetAppState(platform::AppState::Background);
    platform::SetAppState(platform::AppState::Foreground);
    Wait(0.5f);
    EXPECT_FALSE(Shows("AdAppOpen"));
    options.settings.*flag = false;
  }
}

TEST_F(Ads, TheBannerIsRenewedOncePerIntervalAndRetriedOnce) {
  Launch();
  const Ref<AdmobManager> ads = AdmobManager::instance;
  const auto loadsAfterShowing = [&](float seconds) {
    logLines.clear();
    ads->ShowBanner();
    Wait(seconds);
    return std::ranges::count(logLines, "Show banner collap");
  };
  ads->HideBanner();
  ads->intervalRefreshBanner = 30;
  EXPECT_EQ(loadsAfterShowing(29), 1);
  // Asked again after 29 seconds, it loads nothing, and the end of the interval at 30 does not
  // start a load by itself.
  EXPECT_EQ(loadsAfterShowing(2), 0);
  EXPECT_TRUE(Shows("AdBanner"));

  Failures().networkLoad = 1;
  // At 31 seconds a load is due again. It fails, its one retry fails too, and no third attempt
  // follows.
  EXPECT_EQ(loadsAfterShowing(45), 2);
  EXPECT_FALSE(Shows("AdBanner"));

  Failures().networkLoad = 0;
  EXPECT_EQ(loadsAfterShowing(31), 1);
  Failures().networkLoad = 1;
  // The retry is still to come after 9 seconds. The 2 seconds after hiding run past it, with loads
  // working again.
  EXPECT_EQ(loadsAfterShowing(9), 1);
  Failures().networkLoad = 0;
  ads->HideBanner();
  Wait(2);
  EXPECT_FALSE(Shows("AdBanner")) << "A retry must not bring back a hidden banner.";
}

TEST_F(Ads, ABackfillThatCannotShowMovesOnAndIsReloaded) {
  Launch([] { Failures().networkShow = 1; });
  int ran = 0;
  AdmobManager::instance->ShowInterstitialAd([&] { ++ran; });
  Wait(4.8f);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(AdmobManager::instance->isIntersBackFillAvail());
  // The reload comes between 4.8 and 5.2 seconds after the request.
  Wait(0.4f);
  EXPECT_TRUE(AdmobManager::instance->isIntersBackFillAvail());
}

TEST_F(Ads, NativeTilesAndHoldersFill) {
  Launch();
  scenes::Load("Home");
  Wait(3);
  EXPECT_GE(std::ranges::count(logLines, "call Show native ads done"), 2);

  // Two holders that differ only in showFor169. Their Ad child starts inactive, so finding it
  // active below shows that the filling switched it on.
  session->world().LoadNow({"Test", "scene", "common", "Test", R"(
objects:
  Camera: {use: camera}
  $i:
    each: [{i: Shown, show: 1}, {i: Hidden, show: 0}]
    Tarrow.Game.NativeAds: {customePositionByAspect: true, showFor169: $show, post1016: 2, post921: 4,
                            gobNativeAds: Ad, tmeshTitle: Ad, tmeshBody: Ad/Body, spriteIcon: Ad}
    children:
      Ad: {active: false, SpriteRenderer: {}, TextRenderer: {}, children: {Body: {TextRenderer: {}}}}
)"},
                           LoadMode::Single);
  Wait(2);
  const auto holder = FindObject("Shown")->Get<Tarrow::Game::NativeAds>();
  EXPECT_TRUE(holder->gobNativeAds->IsActive() && holder->spriteIcon->sprite);
  EXPECT_NE(holder->tmeshTitle->text, "");
  // The range of 2.1 to 3.9 leaves out both post1016, 2, and post921, 4, so the height must be a
  // blend of the two.
  EXPECT_NEAR(holder->object()->Position().y, 3, 0.9);
  EXPECT_FALSE(Shows("Hidden"));
}

TEST_F(Ads, FailedLoadsAreRetriedAfterTheirDelays) {
  std::vector<float> videos, interstitials;
  Launch(
      [&] {
        Failures().mediationLoad = Failures().networkLoad = 1;
        auto& mediation = services::Get<services::Mediation>();
        mediation.Rewarded().loadFailed.Add([&] { videos.push_back(Time::Now()); });
        mediation.Interstitial().loadFailed.Add([&] { interstitials.push_back(Time::Now()); });
      },
      155);

  // The waits between videos grow fourfold up to 64 seconds. Together they make 148, so the launch
  // of 155 seconds holds the five failures that are compared.
  const float delays[] = {4, 16, 64, 64};
  for (size_t i = 0; i < std::size(delays); ++i) {
    EXPECT_NEAR(videos.at(i + 1) - videos.at(i), delays[i], 0.05);
    EXPECT_NEAR(interstitials.at(i + 1) - interstitials.at(i), 1, 0.05);
  }
  // One load at the start and 15 repeats fit into 155 seconds.
  EXPECT_EQ(std::ranges::count(logLines, "Loading the app open ad."), 16) << "every 10 s";
  EXPECT_EQ(std::ranges::count(logLines, "Loading the interstitial ad."), 2);
  EXPECT_EQ(std::ranges::count(logLines, "native ads load failed"), 2);
}

TEST_F(Ads, AnInterstitialThatCannotShowMovesOnAndIsReloadedASecondLater) {
  Launch();
  UnlockUpTo(4);
  Wait(45);
  // Equal start values make the difference 0, so the test also fails if neither event arrives.
  float failed = -1, reloaded = -1;
  auto& interstitial = services::Get<services::Mediation>().Interstitial();
  interstitial.displayFailed.Add([&] { failed = Time::Now(); });
  interstitial.loaded.Add([&] { reloaded = Time::Now(); });

  // Set only after the interstitial has loaded, so that the showing fails and not the load.
  Failures().mediationShow = 1;
  int ran = 0;
  MaxAdsManager::instance->ShowInter(AdsPos::NextLevel, [&] { ++ran; });
  Wait(3);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(Shows("AdInterstitial") || MaxAdsManager::instance->ShowingAd);
  EXPECT_NEAR(reloaded - failed, 1, 0.05);
}

TEST_F(Ads, RandomFailuresNeverLoseAContinuationOrLeaveTheGameFrozen) {
  options.dataFolder.clear();
  int rewards = 0;
  for (options.seed = 1; options.seed <= 3; ++options.seed) {
    Launch([] {
      auto& failures = Failures();
      failures.networkLoad = failures.networkShow = 0.3f;
      failures.mediationLoad = failures.mediationShow = 0.4f;
    });
    UnlockUpTo(9);
    // The seed drives the session as well as the choices made here, so a failing run can be
    // repeated.
    Generator chance(options.seed);
    for (int round = 0; round < 40; ++round) {
      // Shared with the continuation, which may run after this round has ended.
      const auto ran = std::make_shared<int>();
      const bool video = chance.Value() < 0.5f;
      video ? MaxAdsManager::instance->ShowVideoAds(AdsPos::SkipAds, [ran] { ++*ran; })
            : MaxAdsManager::instance->ShowInter(AdsPos::NextLevel, [ran] { ++*ran; });
      Wait(chance.Range(1.2f, 8.f));
      if (Shows("AdClose")) session->hand().TapAt(FindObject("AdClose"));
      Wait(chance.Range(0.1f, 25.f));

      // An interstitial must continue exactly once. A video may also end without a reward, as when
      // it is closed early.
      EXPECT_TRUE(*ran == 1 || (video && *ran == 0));
      rewards += video ? *ran : 0;
      EXPECT_EQ(Time::Scale(), 1);
      EXPECT_FALSE(audio::IsPaused() || MaxAdsManager::instance->ShowingAd);
    }
  }
  // Guards against a run in which no video paid and the checks above proved little.
  EXPECT_GT(rewards, 0);
}

}  // namespace
}  // namespace kk
