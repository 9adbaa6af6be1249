/*
 * Sends the game's events to analytics and attribution and keeps a saved record of play time and
 * rewarded videos. Run starts the services, and the record exists only after OnDependenciesChecked
 * has succeeded. From then on Run adds to it every second. Events pass through isCanFire, mostly
 * by way of Analyse and Attribute, and are dropped, not queued, while it is false.
 */
#include "ads/tracking_manager.h"

#include "ads/admob_manager.h"
#include "core/remote_config_manager.h"
#include "engine/base/log.h"
#include "engine/scene/describe.h"
#include "services/service.h"

namespace kk {
namespace {

using services::Analytics;
using services::Attribution;
using std::to_string;

constexpr int kTicksPerSave = 5;

// The capitals are part of what is sent, so reports that filter on these values depend on them.
std::string ToText(bool value) { return value ? "True" : "False"; }

// The analytics and attribution reports of a rewarded impression share these fields, so a change
// here alters both.
services::Parameters Impression(const std::string& network, const std::string& unit,
                                const std::string& revenue, const std::string& placement,
                                const std::string& format) {
  return {{"ad_platform", "applovin"}, {"ad_source", network}, {"ad_unit_name", unit},
          {"currency", "USD"},         {"value", revenue},     {"placement", placement},
          {"ad_format", format}};
}

}  // namespace

KK_CLASS(TrackingManager, Component);

// Starts the services, and then counts the play time for as long as the game runs.
Routine TrackingManager::Run() {
  // The services are left alone for the first 1.5 s of the game.
  co_await Delay(1500);
  Init();
  // The tick runs from 1 to 5 and then starts over, as 5 % 5 + 1 is 1. The record is thus saved at
  // every fifth tick, and a sudden end loses only the few seconds counted since.
  for (int tick = 1;; tick = tick % kTicksPerSave + 1) {
    co_await Delay(1000);
    // Until the record has been opened there is nothing to count into, so earlier seconds are not
    // part of the play time.
    if (!userPeoperties) continue;
    ++userPeoperties->timePlay;
    if (tick == kTicksPerSave) userPeoperties->Save();
  }
}

void TrackingManager::Init() {
  services::Get<Analytics>().CheckDependencies(
      WhileAlive(this, &TrackingManager::OnDependenciesChecked));
}

void TrackingManager::OnDependenciesChecked(bool available, const std::string& status) {
  if (!available) {
    log::Error("Could not resolve all Firebase dependencies: {0}", status);
    // The check is repeated every half second, without a limit, until the services are available.
    // Until then no event leaves the game.
    After(0.5f, [this] { Init(); });
    return;
  }
  initFirebase = true;
  // The record is opened in the same step that sets initFirebase, and ads_reward_complete relies
  // on finding it once that flag is up.
  userPeoperties = UserPeoperties::Open();
  // The remote configuration is started from here because it needs Firebase to be ready.
  Tarrow::Game::RemoteConfigManager::instance->InitializeFirebase();
}

bool TrackingManager::isCanFire() const {
  // The order matters: AdmobManager::instance is touched only once the services are up and the
  // platform is mobile. Development builds and either ad cheat silence the reports.
  return initFirebase && platform::IsMobile() && !AdmobManager::instance->isAdsByManual() &&
         !platform::CurrentSettings().development;
}

void TrackingManager::Analyse(const std::string& event,
                              const services::Parameters& parameters) const {
  if (isCanFire()) services::Get<Analytics>().LogEvent(event, parameters);
}

void TrackingManager::Attribute(const std::string& event,
                                const services::Parameters& values) const {
  if (isCanFire()) services::Get<Attribution>().SendEvent(event, values);
}

void TrackingManager::LevelStart(int level, bool replay, const std::string& mode) const {
  // Numbers and flags go out as text here, unlike the revenue in RevenueDefault.
  Analyse("level_start", {{"level", to_string(level)}, {"replay", ToText(replay)}, {"mode", mode}});
}

void TrackingManager::LevelComplete(int level, int retryTime, int duration, bool skip,
                                    const std::string& mode) const {
  Analyse("level_complete", {{"level", to_string(level)},
                             {"retry", to_string(retryTime)},
                             {"duration", to_string(duration)},
                             {"skip", ToText(skip)},
                             {"mode", mode}});
}

void TrackingManager::ads_reward_complete(AdsPos videoPos) {
  // Analyse would test this itself, but the record below must not be touched, or the video
  // counted, before the services are up.
  if (!isCanFire()) return;
  Analyse("ads_reward_complete", {{"placement", EnumName(videoPos)}});
  UserPeoperties& record = userPeoperties.value();
  ++record.rvTotal;
  record.Save();
  // The total has just been raised, so it equals 1 only for the first video in the record. The
  // play time sent along is the number of seconds counted so far, across launches, as the record
  // is saved.
  if (record.rvTotal == 1) first_ads(videoPos, record.timePlay);
}

void TrackingManager::first_ads(AdsPos videoPos, int duration) const {
  Analyse("first_ads", {{"placement", EnumName(videoPos)}, {"duration", to_string(duration)}});
}

void TrackingManager::ad_inter_show(AdsPos videoPos) const {
  Analyse("ad_inter_show", {{"placement", EnumName(videoPos)}});
}

void TrackingManager::RevenueReward(const std::string& NetworkName,
                                    const std::string& AdUnitIdentifier, const std::string& Revenue,
                                    const std::string& Placement,
                                    const std::string& AdFormat) const {
  // AppsFlyerRevenue sends an event of the same name and fields to the attribution service, so the
  // two are best changed together.
  Analyse("ad_impression_qel",
          Impression(NetworkName, AdUnitIdentifier, Revenue, Placement, AdFormat));
}

void TrackingManager::RevenueDefault(const std::string& networkName,
                                     const std::string& adUnitIdentifier,
                                     const std::string& adFormat, double revenue) const {
  // The value is passed as a number here, whereas Impression takes it as text.
  Analyse("ad_impression", {{"ad_platform", "AppLovin"},
                            {"ad_source", networkName},
                            {"ad_unit_name", adUnitIdentifier},
                            {"ad_format", adFormat},
                            {"value", revenue},
                            {"currency", "USD"}});
}

void TrackingManager::UserProperties(const std::string& name, int data) const {
  // This reaches the service without going through Analyse, so it has to ask isCanFire itself.
  if (isCanFire()) services::Get<Analytics>().SetUserProperty(name, to_string(data));
}

void TrackingManager::AppsFlyerTrackEvent(const std::string& name) const {
  // Each event counts as one; a name alone is enough to tell them apart.
  Attribute(name, {{"af_quantity", "1"}});
}

void TrackingManager::AppsFlyerRevenue(const std::string& NetworkName,
                                       const std::string& AdUnitIdentifier,
                                       const std::string& Revenue, const std::string& Placement,
                                       const std::string& AdFormat) const {
  Attribute("ad_impression_qel",
            Impression(NetworkName, AdUnitIdentifier, Revenue, Placement, AdFormat));
}

void TrackingManager::AppsFlyerRevenueAdsMax(const std::string& adUnit, double Revenue,
                                             const std::string& placement,
                                             const std::string& adFormat) const {
  // LogAdRevenue is a call of its own beside SendEvent, so Attribute and its check are not
  // involved and the test is repeated here.
  if (!isCanFire()) return;
  services::Get<Attribution>().LogAdRevenue("Max", Revenue, "USD",
                                            {{"country", "US"},
                                             {"ad_unit", adUnit},
                                             {"ad_type", adFormat},
                                             {"placement", placement},
                                             {"ecpm_payload", "encrypt"},
                                             {"af_quantity", "1"}});
}

}  // namespace kk
