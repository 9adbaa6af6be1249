/*
 * Answers requests for tuning values, from local defaults at first and from the remote-values
 * service once that is ready. OnStart must fill the defaults before any value is read or the
 * service is brought up. InitializeFirebase then hands them to the service, and a chain of
 * callbacks fetches and activates the remote values.
 */
#include "core/remote_config_manager.h"

#include <fmt/chrono.h>

#include "core/level_manager.h"
#include "core/level_map.h"
#include "engine/base/log.h"
#include "engine/scene/describe.h"
#include "services/remote_values.h"
#include "services/service.h"

namespace kk::Tarrow::Game {

using services::RemoteValues;
using FetchStatus = RemoteValues::FetchStatus;

KK_ENUM(FetchStatus, Success, Failure, Pending);
KK_ENUM(TypeRemoteConfig, inter_capping, inter_start_level, level_manager_v15, star_review_target,
        remove_ads);
KK_CLASS(RemoteConfigManager, Component);

void RemoteConfigManager::OnStart() {
  using enum TypeRemoteConfig;
  const std::string levelMap = DefaultLevelMapText();
  dictValue = {{EnumName(inter_capping), "45"},
               {EnumName(inter_start_level), "3"},
               {EnumName(level_manager_v15), levelMap},
               {EnumName(star_review_target), "5"},
               {EnumName(remove_ads), "0"}};
  // The default text is always a JSON object, so value() holds here; the size is 71.
  MAX_LEVEL = static_cast<int>(ParseLevelMap(levelMap).value().size());
}

int RemoteConfigManager::GetValue(TypeRemoteConfig key) const {
  const std::string name = EnumName(key), text = GetValueString(key);
  log::Error("==={}: {}", name, text);
  // Remote text such as "45.5" is no integer, so inter_capping would then give its default, 45.
  // The level map is no integer even by default, and value() below would throw for it: read that
  // key with GetValueString.
  if (const auto value = ParseDecimal(text)) return *value;
  return ParseDecimal(dictValue.at(name)).value();
}

std::string RemoteConfigManager::GetValueString(TypeRemoteConfig key) const {
  const std::string name = EnumName(key);
  return isFirebaseInitialized ? services::Get<RemoteValues>().Text(name) : dictValue.at(name);
}

void RemoteConfigManager::InitializeFirebase() {
  // The callbacks may run after this component is gone, so each holds a Ref and tests it before
  // use.
  services::Get<RemoteValues>().SetDefaults(dictValue, [self = Ref(this)] {
    if (!self) return;
    // From here on GetValueString asks the service instead of the local table.
    self->isFirebaseInitialized = true;
    self->FetchDataAsync();
    // The level manager reads its map again at this point. FetchComplete does not repeat the call,
    // so values activated later do not reach it from here.
    if (LevelManager::instance) LevelManager::instance->LoadRemoteConfig();
    log::Error("Remote configuration is ready.");
  });
}

void RemoteConfigManager::FetchDataAsync() {
  services::Get<RemoteValues>().Fetch([self = Ref(this)](bool completed) {
    if (!completed) return log::Error("Retrieval hasn't finished.");
    if (self) self->FetchComplete();
  });
}

void RemoteConfigManager::FetchComplete() {
  const RemoteValues::FetchInfo fetch = services::Get<RemoteValues>().LastFetch();
  // A fetch can complete and still have failed. Without success nothing is activated, and the
  // values in use stay as they were.
  if (fetch.status != FetchStatus::Success) {
    log::Error("{0} was unsuccessful\n{1}: {2}", "FetchComplete", "LastFetchStatus",
               EnumName(fetch.status));
    return;
  }
  services::Get<RemoteValues>().Activate([self = Ref(this), fetch](bool) {
    log::Info("Remote data loaded and ready for use. Last fetch time {0}.", fetch.time);
    if (self) self->GetValue(TypeRemoteConfig::remove_ads);  // for its line in the log
  });
}

}  // namespace kk::Tarrow::Game
