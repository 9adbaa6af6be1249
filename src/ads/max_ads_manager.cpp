/*
 * Decides whether a full-screen ad may be shown, shows it through the mediation network and hands
 * control back to the game. OnInitialized registers the listeners before the first loads; from
 * then on the network's events drive everything, including the request for the next ad. A show
 * call parks its continuation in endInterAction or endVideoAction, and a later event runs it
 * through RunAndClear, so repeated events cannot run it twice. ShowingAd spans the time from the
 * request to the hidden or failed event, and AdmobManager reads it to hold back app-open ads.
 */
#include "ads/max_ads_manager.h"

#include <algorithm>

#include "ads/admob_manager.h"
#include "ads/tracking_manager.h"
#include "core/level_manager.h"
#include "core/remote_config_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/scene/describe.h"
#include "services/reporting.h"
#include "services/service.h"

namespace kk {
namespace {

constexpr const char* kRewardedLogLine = "==========OnRewardedAdRevenuePaidEvent";

services::AdFormat& Rewarded() { return services::Get<services::Mediation>().Rewarded(); }
services::AdFormat& Interstitial() { return services::Get<services::Mediation>().Interstitial(); }
const Settings::Mediation& Units() { return platform::CurrentSettings().mediation; }
TrackingManager& Tracking() { return *TrackingManager::instance; }

bool AdsAreOff() { return platform::IsEditor() || AdmobManager::instance->isAdsByManual(); }

// The wait doubles with each attempt up to 64 s: three attempts give 8 s, and six or more give 64
// s.
float BackOffSeconds(int attempts) {
  constexpr int kLastDoubling = 6;
  return static_cast<float>(1 << std::min(kLastDoubling, attempts));
}

}  // namespace

KK_CLASS(MaxAdsManager, Component);

void MaxAdsManager::OnCreate() {
  // A second manager, such as one from a scene loaded again, removes its own object, and the first
  // stays in charge.
  if (instance) return Destroy(object());
  instance = this;
  object()->KeepAcrossLoads();
}

Routine MaxAdsManager::Initialize() {
  co_await NextFrame();
  services::Get<services::Mediation>().Initialize(Units().sdkKey, platform::DeviceId(),
                                                  WhileAlive(this, &MaxAdsManager::OnInitialized));
  log::Info("==Init {} Done==", TypeName(typeid(*this)));
}

void MaxAdsManager::OnInitialized() {
  log::Info("MAX SDK Initialized");
  // In the editor no ad is listened for or loaded, which agrees with AdsAreOff; the install
  // tracker is still started.
  if (!platform::IsEditor()) {
    ListenToRewarded();
    ListenToInterstitial();
    LoadRewardedAd();
    LoadIntersAds();
  }
  services::Get<services::InstallTracker>().StartInProduction(
      platform::CurrentSettings().attributionToken);
}

// --- Interstitials ---

void MaxAdsManager::ShowInter(AdsPos videoPos, Continuation act) {
  AdmobManager& backfill = *AdmobManager::instance;
  if (backfill.isSkippingAds || AdsAreOff() || !IsInterDue()) return act();

  if (Interstitial().IsReady(Units().interstitialUnit)) {
    // The clock restarts when the ad is requested, so the gap between two ads is measured from
    // there.
    timeDelayShowInter = 0;
    Tracking().AppsFlyerTrackEvent("af_inters_logicgame");
    // The continuation has to be in place before Show, as the displayed event runs it.
    endInterAction = std::move(act);
    ShowingAd = true;
    Interstitial().Show(Units().interstitialUnit, EnumName(videoPos));
  } else if (backfill.isIntersBackFillAvail()) {
    backfill.ShowInterstitialAd(std::move(act));
  } else {
    // With neither network ready, both are asked to load for next time and the game goes on at
    // once. The flag prevents a second load while one is under way.
    if (!std::exchange(isLoadingInter, true)) LoadIntersAds();
    backfill.LoadInterstitials();
    act();
  }
}

bool MaxAdsManager::IsInterDue() const {
  using namespace Tarrow::Game;
  const int startLevel =
      RemoteConfigManager::instance->GetValue(TypeRemoteConfig::inter_start_level);
  const int capping = RemoteConfigManager::instance->GetValue(TypeRemoteConfig::inter_capping);
  const int highest = LevelManager::HighestUnlockedLevel();
  // With a capping of 30 and a start level of 3, an ad is due from 30 s on and once level 4 is
  // unlocked; level 3 is not enough. The test against zero still counts when the start level is
  // negative.
  return timeDelayShowInter >= static_cast<float>(capping) && highest > 0 && highest > startLevel;
}

void MaxAdsManager::LoadIntersAds() {
  ++retryLoadInt;
  Interstitial().Load(Units().interstitialUnit);
}

void MaxAdsManager::ListenToInterstitial() {
  services::AdFormat& ads = Interstitial();
  ads.loaded.Add(this, [this] {
    retryLoadInt = 0;
    isLoadingInter = false;
    Tracking().AppsFlyerTrackEvent("af_inters_successfullyloaded");
  });
  ads.loadFailed.Add(this, [this] {
    isLoadingInter = false;
    ++retryLoadInt;
    // A failed load is tried again after a fixed second. The count matters only for the wait after
    // a failed display.
    After(1, [this] { LoadIntersAds(); });
  });
  ads.displayed.Add(this, &MaxAdsManager::OnInterstitialDisplayed);
  ads.displayFailed.Add(this, [this] {
    After(BackOffSeconds(retryLoadInt), [this] { LoadIntersAds(); });
    // No displayed event will follow, so the game has to be let go from here.
    RunAndClear(endInterAction);
    ShowingAd = false;
  });
  ads.hidden.Add(this, &MaxAdsManager::OnInterstitialHidden);
  ads.revenuePaid.Add(this, [](const services::AdInfo& ad) {
    Tracking().RevenueDefault(ad.networkName, ad.adUnit, ad.format, ad.revenue);
    Tracking().AppsFlyerRevenueAdsMax(ad.adUnit, ad.revenue, ad.placement, ad.format);
  });
}

void MaxAdsManager::OnInterstitialDisplayed(services::AdInfo ad) {
  ShowingAd = true;
  Tracking().AppsFlyerTrackEvent("af_inters_displayed");
  // ShowInter passed the enumerator's name as the placement, which is why it can be parsed back. A
  // placement of any other name makes ParseAdsPos throw.
  Tracking().ad_inter_show(ParseAdsPos(ad.placement));
  // A scale of zero also halts the clocks and retries that run on scaled time, so the time spent
  // in an ad does not count towards the next one.
  Time::SetScale(0);
  audio::SetPaused(true);
  RunAndClear(endInterAction);
  ++interShowed;
}

void MaxAdsManager::OnInterstitialHidden() {
  Time::SetScale(1);
  audio::SetPaused(false);
  LoadIntersAds();
  // Normally the displayed event has already emptied the continuation, and this does nothing. It
  // acts only if the ad closes without having been reported as displayed.
  RunAndClear(endInterAction);
  ShowingAd = false;
}

// --- Rewarded videos ---

bool MaxAdsManager::IsRewardVideoAvailable() const {
  return Rewarded().IsReady(Units().rewardedUnit);
}

void MaxAdsManager::ShowVideoAds(AdsPos videoPos, Continuation action) {
  if (AdsAreOff()) return RunAndClear(action);

  isClaim = false;
  Tracking().AppsFlyerTrackEvent("af_rewarded_logicgame");
  // Without a video nothing can be earned, so the action is dropped and not run.
  if (!IsRewardVideoAvailable()) return;

  ShowingAd = true;
  Rewarded().Show(Units().rewardedUnit, EnumName(videoPos));
  endVideoAction = std::move(action);
}

void MaxAdsManager::LoadRewardedAd() {
  ++retryLoadVid;
  Rewarded().Load(Units().rewardedUnit);
}

void MaxAdsManager::ListenToRewarded() {
  services::AdFormat& ads = Rewarded();
  ads.loaded.Add(this, [this] {
    retryLoadVid = 0;
    Tracking().AppsFlyerTrackEvent("af_rewarded_successfullyloaded");
  });
  // The count rises at each load and again at each failure. The first load makes it 1 and its
  // failure 2, a wait of 4 s; the next round ends at 4, a wait of 16 s, and after that it is 64 s.
  ads.loadFailed.Add(
      this, [this] { After(BackOffSeconds(++retryLoadVid), [this] { LoadRewardedAd(); }); });
  ads.displayed.Add(this, [this](const services::AdInfo&) {
    Tracking().AppsFlyerTrackEvent("af_rewarded_displayed");
    // A reward left over from an earlier video must not count for this one.
    isRewarded = false;
    Time::SetScale(0);
    ShowingAd = true;
  });
  ads.displayFailed.Add(this, [this] {
    LoadRewardedAd();
    ShowingAd = false;
  });
  ads.rewardReceived.Add(this, &MaxAdsManager::OnRewardEarned);
  ads.revenuePaid.Add(this, &MaxAdsManager::OnRewardedRevenue);
  ads.hidden.Add(this, &MaxAdsManager::OnRewardedHidden);
}

void MaxAdsManager::OnRewardEarned() {
  log::Error("{}", kRewardedLogLine);
  isRewarded = true;
}

// Revenue alone earns the reward, in case the network loses the reward's own event.
void MaxAdsManager::OnRewardedRevenue(services::AdInfo ad) {
  OnRewardEarned();
  // Two of the reports below take the amount as text and the others as a number.
  const std::string revenue = fmt::format("{}", ad.revenue);
  Tracking().AppsFlyerRevenueAdsMax(ad.adUnit, ad.revenue, ad.placement, ad.format);
  Tracking().AppsFlyerRevenue(ad.networkName, ad.adUnit, revenue, ad.placement, ad.format);
  Tracking().RevenueReward(ad.networkName, ad.adUnit, revenue, ad.placement, ad.format);
  Tracking().RevenueDefault(ad.networkName, ad.adUnit, ad.format, ad.revenue);
  Tracking().ads_reward_complete(ParseAdsPos(ad.placement));
}

void MaxAdsManager::OnRewardedHidden() {
  log::Error("{}", kRewardedLogLine);
  LoadRewardedAd();
  Time::SetScale(1);
  // The reward and revenue events may both have marked the video as earned, but isClaim lets the
  // action run once per request. A video closed early gives nothing, and its action stays until
  // the next request replaces it.
  if (isRewarded && !isClaim) {
    isClaim = true;
    RunAndClear(endVideoAction);
    audio::SetPaused(false);
    isRewarded = false;
  }
  ShowingAd = false;
}

}  // namespace kk
