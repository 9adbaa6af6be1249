#pragma once

#include <map>
#include <string>

#include "engine/scene/object.h"

namespace kk::Tarrow::Game {

// An enumerator's name is its remote key.
enum class TypeRemoteConfig {
  inter_capping,       // seconds between interstitials
  inter_start_level,   // Interstitials begin once the highest unlocked level is above it.
  level_manager_v15,   // the level map: JSON, from catalogue position to scene number
  star_review_target,  // the stars that lead on to the store's review
  remove_ads,          // the ad-free offer: 0 none, 1 for a time, 2 for some levels
};

// The tuning values: local defaults, which the remote-values service may override.
class RemoteConfigManager : public Component {
 public:
  static inline Ref<RemoteConfigManager> instance;

  int MAX_LEVEL = 0;  // the size of the default level map, whatever the remote one holds
  bool isFirebaseInitialized = false;
  std::map<std::string, std::string> dictValue;  // the defaults, from the start step on

  // Brings the service up and fetches once. A fetched level map counts from the next launch.
  void InitializeFirebase();

  int GetValue(TypeRemoteConfig key) const;  // the default, if the remote text is no integer
  std::string GetValueString(TypeRemoteConfig key) const;

 protected:
  void OnCreate() override { instance = this; }
  void OnStart() override;

 private:
  void FetchDataAsync();
  void FetchComplete();
};

}  // namespace kk::Tarrow::Game
