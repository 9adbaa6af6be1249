/*
 * Turns the pacing values and the level order into JSON and back, under the same three member
 * names in both directions.
 */
#include "core/misc_remote_config.h"

#include "core/json_fields.h"
#include "engine/scene/describe.h"
#include "toolkit/numbers.h"

namespace kk {

KK_RECORD(MiscRemoteConfig, interCappingTime, interStartLevel, levelOrder);

MiscRemoteConfig::MiscRemoteConfig() : levelOrder(QxUtils::GetArrayFromRange(1, 50)) {}

std::shared_ptr<MiscRemoteConfig> MiscRemoteConfig::FromJson(std::string_view text) {
  const auto object = json::ParseObject(text);
  // A null result makes the download manager turn to its kept copy; if that gives null too, the
  // current instance stays.
  if (!object) return nullptr;

  // Reading starts from a default object: 45 seconds, level 3 and the order 1 to 50.
  auto config = std::make_shared<MiscRemoteConfig>();
  json::ReadMember(*object, "interCappingTime", config->interCappingTime);
  json::ReadMember(*object, "interStartLevel", config->interStartLevel);
  json::ReadMember(*object, "levelOrder", config->levelOrder);
  return config;
}

std::string MiscRemoteConfig::ToJson() const {
  return json::Value{{"interCappingTime", interCappingTime},
                     {"interStartLevel", interStartLevel},
                     {"levelOrder", levelOrder}}
      .dump();
}

}  // namespace kk
