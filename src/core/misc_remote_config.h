#pragma once

#include <string_view>
#include <vector>

#include "core/remote_asset.h"

namespace kk {

// Pacing and an order of levels. The game itself takes these from RemoteConfigManager.
struct MiscRemoteConfig : QxRemoteScriptableObject<MiscRemoteConfig> {
  MiscRemoteConfig();

  static std::shared_ptr<MiscRemoteConfig> FromJson(std::string_view text);
  std::string ToJson() const;

  int interCappingTime = 45;  // seconds
  int interStartLevel = 3;
  std::vector<int> levelOrder;  // at first 1 to 50
};

}  // namespace kk
