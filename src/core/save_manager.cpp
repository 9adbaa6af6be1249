/*
 * Keeps the single progress record in memory and stores it as JSON in the preferences. The first
 * SaveManager to be created survives scene loads, reads the record when it starts and clears it
 * when it is destroyed. Changes reach the preferences only through Save.
 */
#include "core/save_manager.h"

#include "core/json_fields.h"
#include "core/pref_keys.h"
#include "engine/scene/describe.h"
#include "engine/store/prefs.h"

namespace kk {
namespace {

SaevData Parse(std::string_view text) {
  // Parsing fills a fresh record, so an exception halfway leaves the shared one untouched. Text
  // that holds no object gives the defaults.
  SaevData data;
  if (const auto object = json::ParseObject(text)) {
    json::ReadMember(*object, "campaignLevel", data.campaignLevel);
    json::ReadMember(*object, "favoriteLevels", data.favoriteLevels);
    json::ReadMember(*object, "speicalLevels", data.speicalLevels);
    json::ReadMember(*object, "totalSpecialLevels", data.totalSpecialLevels);
    json::ReadMember(*object, "totalRetries", data.totalRetries);
    json::ReadMember(*object, "totalSpecialRetries", data.totalSpecialRetries);
  }
  return data;
}

std::string Format(const SaevData& data) {
  return json::Value{{"campaignLevel", data.campaignLevel},
                     {"favoriteLevels", data.favoriteLevels},
                     {"speicalLevels", data.speicalLevels},
                     {"totalSpecialLevels", data.totalSpecialLevels},
                     {"totalRetries", json::ToObject(data.totalRetries)},
                     {"totalSpecialRetries", json::ToObject(data.totalSpecialRetries)}}
      .dump();
}

}  // namespace

KK_CLASS(SaveManager, Component);

void SaveManager::OnCreate() {
  // A second manager, as when its scene is loaded again, removes its own object. The tests in
  // OnStart and OnDestroy keep it from reloading or clearing the record of the first.
  if (instance_) return Destroy(object());
  instance_ = this;
  object()->KeepAcrossLoads();
}

void SaveManager::OnStart() {
  if (instance_ == this) Load();
}

void SaveManager::OnDestroy() {
  if (instance_ == this) saveData = {};
}

void SaveManager::Load() {
  // Loading replaces the whole record, so changes that were not saved are lost.
  const std::string text = prefs::GetString(pref_keys::kSaveData);
  try {
    saveData = Parse(text);
  } catch (const std::exception&) {
    // The next save overwrites the text, and someone may yet be able to mend it.
    prefs::SetString(pref_keys::kUnreadableSaveData, text);
    saveData = {};
  }
}

void SaveManager::Save() {
  prefs::SetString(pref_keys::kSaveData, Format(saveData));
  prefs::Flush();
}

}  // namespace kk
