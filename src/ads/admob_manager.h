#pragma once

#include <memory>
#include <string>

#include "ads/callbacks.h"
#include "engine/platform/platform.h"
#include "services/ad_network.h"

namespace kk {

class Image;
class SpriteRenderer;
class Text;
class TextRenderer;

// Drives the first ad network: the banner, app-open and native ads and the backfill interstitial.
// It also keeps the ad-free period. Retries wait in scaled time.
class AdmobManager : public Component {
 public:
  static inline Ref<AdmobManager> instance;
  static inline Event<> actPlayOneLevel;  // raised at every level start

  // Either switches off ads and reporting. The settings can turn them on.
  bool isCheatForMKT = false, isCheatAds = false;
  float intervalRefreshBanner = 0;  // the least seconds between two banners

  bool isAdmobInited = false;
  bool isSkippingAds = false;   // the ad-free period
  bool nativeAdLoaded = false;  // One waits to be shown.

  bool isAdsByManual() const { return isCheatForMKT || isCheatAds; }

  void ShowBanner();
  void HideBanner();

  bool isAdsOpenAppAvail() const;
  void LoadAppOpenAd();
  void ShowAppOpenAd();
  void OnForceCloseAOA() { LoadAppOpenAd(); }

  bool isNativeAdsAvail() const { return nativeAdLoaded; }
  void RequestNativeAd();
  // Fills a holder, in the world or on a canvas, with the loaded ad, and asks for the next.
  void ShowNativeAds(Ref<Object> gobNative, Ref<SpriteRenderer> sprIcon,
                     Ref<TextRenderer> tmeshHeader, Ref<TextRenderer> tmeshBody);
  void ShowNativeAds(Ref<Object> gobNative, Ref<Image> sprIcon, Ref<Text> tmeshHeader,
                     Ref<Text> tmeshBody);

  bool isIntersBackFillAvail() const;
  void LoadInterstitialAd();  // now
  void LoadInterstitials();   // in a while, unless that is under way
  // `act` runs once, when the ad pays, closes or fails; not at all when none is ready.
  void ShowInterstitialAd(Continuation act);

  // Starts the kind of ad-free period that the remote value `remove_ads` names.
  void BeginSkipAds();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override { adsTimeCounter += Time::Delta(); }
  void OnDestroy() override;

 private:
  using FullScreenAd = std::shared_ptr<services::FullScreenAd>;

  void OnInitialized(const std::string& status);
  void OnAppStateChanged(platform::AppState state);
  void ListenerPlayLevel();

  void LoadBannerCollap();
  static std::string RandomIDForBannerCollap();
  void OnAppOpenLoaded(FullScreenAd ad, const std::string& error);
  void OnInterstitialLoaded(FullScreenAd ad, const std::string& error);
  void OnNativeLoaded(std::shared_ptr<services::NativeAd> ad, const std::string& error);
  template <class Picture, class Label>
  void FillNative(Ref<Picture> icon, Ref<Label> header, Ref<Label> body);

  std::string adNativeAds, adBannerAds, _adAppOpenAds, _adInterUnitId;
  int levelCappingSkipAds = 0;  // level starts left of the ad-free period; -1 when it is timed
  platform::Subscription appState_;

  std::shared_ptr<services::BannerView> bannerView;
  bool isCanShowBanner = false;  // It is wanted on screen.
  float adsTimeCounter = 0;      // seconds since the last banner was asked for

  FullScreenAd appOpenAd, _interstitialAd;
  Continuation actInterBackFill;
  std::shared_ptr<services::NativeAd> nativeAd;

  // Each allows one retry, until a load succeeds.
  bool isLoadBannerByFailed = false, isLoadingNativeAds = false, isIntesLoading = false;
};

}  // namespace kk
