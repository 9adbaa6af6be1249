#pragma once

#include <string>

#include "ads/ads_pos.h"
#include "ads/callbacks.h"
#include "engine/scene/object.h"
#include "services/mediation.h"

namespace kk {

// The game's policy for full-screen ads, on the mediation network. The screens ask for one at a
// placement, and go on only through their continuation. The game is paused while one is up.
class MaxAdsManager : public Component {
 public:
  static inline Ref<MaxAdsManager> instance;

  bool ShowingAd = false;
  int interShowed = 0;  // since launch

  // `act` runs exactly once: as the ad appears, so that the next scene loads behind it, or at once
  // when none is due.
  void ShowInter(AdsPos videoPos, Continuation act);
  // `action` runs when a video that has earned its reward is closed, or at once where ads are off.
  void ShowVideoAds(AdsPos videoPos, Continuation action);
  bool IsRewardVideoAvailable() const;

 protected:
  void OnCreate() override;
  void OnStart() override { Start(Initialize()); }
  void OnUpdate() override { timeDelayShowInter += Time::Delta(); }

 private:
  Routine Initialize();
  void OnInitialized();
  bool IsInterDue() const;

  void ListenToRewarded();
  void LoadRewardedAd();
  void OnRewardEarned();
  void OnRewardedRevenue(services::AdInfo ad);
  void OnRewardedHidden();

  void ListenToInterstitial();
  void LoadIntersAds();
  void OnInterstitialDisplayed(services::AdInfo ad);
  void OnInterstitialHidden();

  bool isRewarded = false;  // The video on screen has earned its reward.
  bool isClaim = false;     // The reward of this request has been handed out.
  Continuation endVideoAction, endInterAction;
  int retryLoadVid = 0, retryLoadInt = 0;  // loads and failures since the last success
  float timeDelayShowInter = 0;            // scaled seconds since the last interstitial
  bool isLoadingInter = false;
};

}  // namespace kk
