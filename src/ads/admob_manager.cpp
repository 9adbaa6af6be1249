/*
 * Requests banners, app-open, native and interstitial ads from one network and holds at most one
 * of each. OnInitialized makes the first requests; after that the answer to a load stores the ad
 * or schedules a retry, and closing a full-screen ad or filling a native holder asks for the next.
 * The full-screen and native loads do not test isSkippingAds or isAdsByManual, so they go on while
 * nothing may be shown. The continuation of an interstitial waits in actInterBackFill, and
 * whichever event comes first runs it.
 */
#include "ads/admob_manager.h"

#include "ads/max_ads_manager.h"
#include "core/remote_config_manager.h"
#include "core/ui_loading.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/service.h"

namespace kk {
namespace {

constexpr float kRetrySeconds = 10;
constexpr float kRetryAfterShowSeconds = 5;
// This is five minutes.
constexpr int kAdFreeMilliseconds = 300'000;
constexpr int kAdFreeLevelStarts = 5;

services::AdNetwork& Network() { return services::Get<services::AdNetwork>(); }

// The lines that an ad's events leave in the log.
struct EventTexts {
  const char *paid, *impression, *clicked, *opened, *closed;
};

constexpr EventTexts kBannerTexts{
    "Banner view paid {0} {1}.", "Banner view recorded an impression.", "Banner view was clicked.",
    "Banner view full screen content opened.", "Banner view full screen content closed."};
constexpr EventTexts kAppOpenTexts{
    "App open ad paid {0} {1}.", "App open ad recorded an impression.", "App open ad was clicked.",
    "App open ad full screen content opened.", "App open ad full screen content closed."};
constexpr EventTexts kInterstitialTexts{
    "Interstitial ad paid {0} {1}.", "Interstitial ad recorded an impression.",
    "Interstitial ad was clicked.", "Interstitial ad full screen content opened.",
    "Interstitial ad full screen content closed."};

// The handlers keep the bare pointers from `texts`, not copies, so the strings must outlive the
// ad. The literals in the tables above do.
void LogEvents(services::AdEvents& ad, const EventTexts& texts) {
  const auto line = [](const char* text) { return [text] { log::Info("{}", text); }; };
  ad.paid.Add([format = texts.paid](double value, const std::string& currency) {
    // The format is known only at run time, so it is not checked when compiling. A `paid` text may
    // refer to two arguments: {0} is the value and {1} the currency.
    log::Info(fmt::runtime(format), value, currency);
  });
  ad.impression.Add(line(texts.impression));
  ad.clicked.Add(line(texts.clicked));
  ad.opened.Add(line(texts.opened));
  ad.closed.Add(line(texts.closed));
}

void ReleaseLoadingScreen() {
  // An ad can end long after the loading screen has gone, so the instance has to be tested here.
  if (UILoading::Instance) UILoading::Instance->SetDone();
}

}  // namespace

KK_CLASS(AdmobManager, Component, isCheatForMKT, isCheatAds, intervalRefreshBanner);

void AdmobManager::OnCreate() {
  instance = this;
  // Or-ing lets the settings turn a cheat on but not turn off one that was already set on the
  // component.
  isCheatForMKT |= platform::CurrentSettings().cheatForMarketing;
  isCheatAds |= platform::CurrentSettings().cheatAds;
  appState_ = platform::OnAppStateChanged(WhileAlive(this, &AdmobManager::OnAppStateChanged));
}

void AdmobManager::OnStart() {
  const Settings& settings = platform::CurrentSettings();
  // The unit ids must be in place before Initialize, as OnInitialized goes straight on to request
  // ads with them. Development builds use the test units throughout.
  const Settings::AdUnits& units = settings.development ? settings.testAdUnits : settings.adUnits;
  adNativeAds = units.native;
  adBannerAds = units.banner;
  _adAppOpenAds = units.appOpen;
  _adInterUnitId = units.interstitial;

  Network().Initialize(WhileAlive(this, &AdmobManager::OnInitialized));
  actPlayOneLevel.Add(this, &AdmobManager::ListenerPlayLevel);
}

void AdmobManager::OnDestroy() {
  appState_.reset();
  // The event is static and outlives this component, so a listener left behind would stay
  // registered on it.
  actPlayOneLevel.RemoveAllOf(this);
}

void AdmobManager::OnInitialized(const std::string& status) {
  log::Error("{}", status);
  RequestNativeAd();
  // This flag opens the way for banners and app-open ads: LoadBannerCollap, isAdsOpenAppAvail and
  // ShowAppOpenAd turn back while it is false.
  isAdmobInited = true;
  LoadAppOpenAd();
  LoadInterstitialAd();
}

// --- The banner ---

void AdmobManager::ShowBanner() {
  if (isSkippingAds) return;

  // The old value tells a first show from a refresh. After HideBanner the next call loads a banner
  // without regard to the interval; while a banner is already wanted, the call counts as a
  // refresh. With an interval of 30, a refresh at 12 s does nothing and one at 30 s goes through.
  const bool isRefresh = std::exchange(isCanShowBanner, true);
  if (isRefresh && adsTimeCounter < intervalRefreshBanner) return;
  if (isRefresh) log::Info("{}", adsTimeCounter);
  adsTimeCounter = 0;
  if (isAdsByManual()) return;
  if (isRefresh) log::Info("new banner");
  LoadBannerCollap();
}

void AdmobManager::HideBanner() {
  // Clearing the flag also disarms a retry that is still waiting, because the retry tests it
  // before it loads. A second call in a row does nothing.
  if (std::exchange(isCanShowBanner, false) && bannerView) bannerView->Hide();
}

void AdmobManager::LoadBannerCollap() {
  log::Error("Show banner collap");
  if (!isAdmobInited) return;

  adsTimeCounter = 0;
  if (bannerView) log::Info("Destroying banner view.");
  // The old view is destroyed before its successor is created, so two banners do not exist side by
  // side.
  bannerView.reset();
  bannerView = Network().CreateBanner(adBannerAds);
  LogEvents(*bannerView, kBannerTexts);
  // The handlers are attached before Load is called, so an answer cannot come too early for them.
  bannerView->loaded.Add(this, [this](const std::string& response) {
    isLoadBannerByFailed = false;
    log::Info("Banner view loaded an ad with response : {}", response);
  });
  bannerView->failed.Add(this, [this](const std::string& error) {
    if (!std::exchange(isLoadBannerByFailed, true)) {
      // By then the ad-free period may have begun.
      After(kRetrySeconds, [this] {
        if (isCanShowBanner) LoadBannerCollap();
      });
    }
    log::Error("Banner view failed to load an ad with error : {}", error);
  });
  // Each load carries a newly drawn request id.
  bannerView->Load(
      {{"collapsible", "bottom"}, {"collapsible_request_id", RandomIDForBannerCollap()}});
}

std::string AdmobManager::RandomIDForBannerCollap() {
  std::string id = "#####-#####-#####-#####-#####";
  for (char& place : id) {
    // The range has to exclude its upper bound, since '0' + 10 would be a colon and not a digit.
    // The hyphens are left in place, which gives five groups of five digits.
    if (place == '#') place = static_cast<char>('0' + Random().Range(0, 10));
  }
  return id;
}

// --- The app-open ad ---

bool AdmobManager::isAdsOpenAppAvail() const {
  return isAdmobInited && appOpenAd && appOpenAd->CanShow();
}

void AdmobManager::LoadAppOpenAd() {
  // Dropping the old ad first makes isAdsOpenAppAvail false until the new one has arrived.
  appOpenAd.reset();
  log::Info("Loading the app open ad.");
  Network().LoadAppOpen(_adAppOpenAds, WhileAlive(this, &AdmobManager::OnAppOpenLoaded));
}

void AdmobManager::OnAppOpenLoaded(FullScreenAd ad, const std::string& error) {
  if (!ad) {
    log::Error("app open ad failed to load an ad with error : {}", error);
    // The loading screen is released at the first failure, so a player without an ad is not held
    // up by the retries. These go on every ten seconds until a load succeeds.
    ReleaseLoadingScreen();
    After(kRetrySeconds, [this] { LoadAppOpenAd(); });
    return;
  }
  log::Info("App open ad loaded with response : {}", ad->response);
  appOpenAd = ad;

  // Closing and failing to show end alike: the next ad is requested and the loading screen let go.
  // The lambda is copied into both handlers, so it may outlive this call.
  const auto moveOn = [this] {
    LoadAppOpenAd();
    ReleaseLoadingScreen();
  };
  LogEvents(*ad, kAppOpenTexts);
  ad->closed.Add(this, moveOn);
  ad->failedToShow.Add(this, [moveOn](const std::string& reason) {
    log::Error("App open ad failed to open full screen content with error : {}", reason);
    moveOn();
  });
}

void AdmobManager::ShowAppOpenAd() {
  if (isSkippingAds) return;
  if (!isAdmobInited || isAdsByManual()) return log::Error("ShowAppOpenAd");
  // When no ad is ready the call passes silently, and it does not start a load, as one is started
  // whenever an ad fails or ends.
  if (isAdsOpenAppAvail()) appOpenAd->Show();
}

void AdmobManager::OnAppStateChanged(platform::AppState state) {
  // Coming to the foreground shows an app-open ad only once the loading screen is gone.
  if (state != platform::AppState::Foreground || UILoading::Instance) return;
  // Leaving a full-screen ad can also bring the app to the foreground, and an app-open ad must not
  // be laid over or right behind it.
  if (MaxAdsManager::instance && MaxAdsManager::instance->ShowingAd) return;
  ShowAppOpenAd();
}

// --- Native ads ---

void AdmobManager::RequestNativeAd() {
  Network().LoadNative(adNativeAds, WhileAlive(this, &AdmobManager::OnNativeLoaded));
}

void AdmobManager::OnNativeLoaded(std::shared_ptr<services::NativeAd> ad, const std::string&) {
  if (!ad) {
    log::Error("native ads load failed");
    // A failed load leaves nativeAd as it was, so an earlier ad remains usable. The flag keeps
    // repeated failures from piling up retries.
    if (!std::exchange(isLoadingNativeAds, true)) {
      After(kRetrySeconds, [this] { RequestNativeAd(); });
    }
    return;
  }
  log::Error("native ads load completed");
  nativeAd = ad;
  nativeAdLoaded = true;
  isLoadingNativeAds = false;
  // The handler captures nothing, so it does not matter whether the ad outlives this component.
  ad->impression.Add([](const std::string& text) {
    log::Error("Native Ads Show Done");
    log::Error("{}", text);
  });
}

// One body serves both kinds of holder, as sprites and images, and likewise the two text types,
// offer the same members. The caller must have checked that nativeAd is not null.
template <class Picture, class Label>
void AdmobManager::FillNative(Ref<Picture> icon, Ref<Label> header, Ref<Label> body) {
  // The flag falls before the next request is made, so another holder that polls it waits for a
  // new ad and does not take this one.
  nativeAdLoaded = false;
  header->text = nativeAd->headline;
  header->color = colors::kBlack;
  body->text = nativeAd->body;
  // An ad without an icon leaves the holder's own sprite in place.
  if (nativeAd->icon) icon->sprite = nativeAd->icon;

  using enum services::NativeAd::Part;
  // Registering ties each part of the ad to the object that displays it. A refusal is only logged,
  // and the texts stay as set.
  if (!nativeAd->Register(Icon, icon->object())) log::Error("error register icon");
  if (!nativeAd->Register(Headline, header->object())) log::Error("error register tmeshHeader");
  if (!nativeAd->Register(Body, body->object())) log::Error("error register tmeshBody");
}

void AdmobManager::ShowNativeAds(Ref<Object> gobNative, Ref<SpriteRenderer> sprIcon,
                                 Ref<TextRenderer> tmeshHeader, Ref<TextRenderer> tmeshBody) {
  if (isAdsByManual() || !nativeAd) return;
  gobNative->SetActive(true);
  FillNative(sprIcon, tmeshHeader, tmeshBody);
  RequestNativeAd();
}

void AdmobManager::ShowNativeAds(Ref<Object> gobNative, Ref<Image> sprIcon, Ref<Text> tmeshHeader,
                                 Ref<Text> tmeshBody) {
  if (isAdsByManual() || !nativeAd) return;
  FillNative(sprIcon, tmeshHeader, tmeshBody);
  gobNative->SetActive(true);
  log::Error("call Show native ads done");
  RequestNativeAd();
}

// --- The backfill interstitial ---

bool AdmobManager::isIntersBackFillAvail() const {
  return _interstitialAd && _interstitialAd->CanShow();
}

void AdmobManager::LoadInterstitialAd() {
  _interstitialAd.reset();
  RunAndClear(actInterBackFill);  // An ad that is destroyed while it is up never answers.
  log::Info("Loading the interstitial ad.");
  Network().LoadInterstitial(_adInterUnitId, WhileAlive(this, &AdmobManager::OnInterstitialLoaded));
}

void AdmobManager::LoadInterstitials() {
  // Failed loads and callers in need of an ad may both ask for a retry. The first one schedules
  // it, and the rest do nothing until OnInterstitialLoaded clears the flag.
  if (!std::exchange(isIntesLoading, true)) After(kRetrySeconds, [this] { LoadInterstitialAd(); });
}

void AdmobManager::OnInterstitialLoaded(FullScreenAd ad, const std::string& error) {
  if (!ad) {
    log::Error("interstitial ad failed to load an ad with error : {}", error);
    return LoadInterstitials();
  }
  log::Info("Interstitial ad loaded with response : {}", ad->response);
  isIntesLoading = false;
  _interstitialAd = ad;
  RunAndClear(actInterBackFill);  // as above, when two loads overlap

  LogEvents(*ad, kInterstitialTexts);
  // Paid, closed and failed may all follow one show, but the first to come empties
  // actInterBackFill. If the ad pays while it is up, the game goes on then, and closing it merely
  // loads the next.
  ad->paid.Add(this, [this](double, const std::string&) { RunAndClear(actInterBackFill); });
  ad->closed.Add(this, [this] {
    RunAndClear(actInterBackFill);
    LoadInterstitialAd();
  });
  ad->failedToShow.Add(this, [this](const std::string& reason) {
    log::Error("Interstitial ad failed to open full screen content with error : {}", reason);
    RunAndClear(actInterBackFill);
    After(kRetryAfterShowSeconds, [this] { LoadInterstitialAd(); });
  });
}

void AdmobManager::ShowInterstitialAd(Continuation act) {
  if (isSkippingAds) return RunAndClear(act);
  // `act` is dropped here without running, so a caller that has to go on must first ask
  // isIntersBackFillAvail, as ShowInter does.
  if (!isIntersBackFillAvail()) return log::Error("Interstitial ad is not ready yet.");

  log::Info("Showing interstitial ad.");
  // The continuation is stored before Show, so that an event raised during that call already finds
  // it.
  actInterBackFill = std::move(act);
  _interstitialAd->Show();
}

// --- The ad-free period ---

void AdmobManager::BeginSkipAds() {
  using namespace Tarrow::Game;
  constexpr int kForATime = 1, kForSomeLevels = 2;

  log::Error("Start BeginSkipAds");
  const int kind = RemoteConfigManager::instance->GetValue(TypeRemoteConfig::remove_ads);
  // Any value other than 1 or 2 starts no ad-free period and leaves the banner up.
  if (kind != kForATime && kind != kForSomeLevels) return;

  HideBanner();
  isSkippingAds = true;
  // At -1 the count is never above zero, so level starts cannot end a timed period; only the delay
  // below does.
  levelCappingSkipAds = kind == kForATime ? -1 : kAdFreeLevelStarts;
  if (kind == kForATime) {
    StartTask(CallAfter(Delay(kAdFreeMilliseconds), [this] { isSkippingAds = false; }));
  }
}

void AdmobManager::ListenerPlayLevel() {
  // The count falls from 5 to 0, so the fifth level start after BeginSkipAds ends the period, and
  // ads are allowed again from that start on. A count of 0 or -1 is left alone.
  if (levelCappingSkipAds > 0 && --levelCappingSkipAds == 0) isSkippingAds = false;
}

}  // namespace kk
