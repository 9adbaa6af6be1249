/*
 * Keeps the install's record as one JSON text in the preferences. Open reads it through Parse,
 * which accepts a record whole or not at all, and starts a new one when there is nothing usable.
 * UpdateLevel and CheckDay save after a change. They and Open call TrackingManager::instance,
 * which must be set by then.
 */
#include "ads/user_properties.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "ads/tracking_manager.h"
#include "engine/base/log.h"
#include "engine/store/prefs.h"

namespace kk {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kKey = "properties";
constexpr const char* kUnreadableKey = "propertiesUnreadable";

// A stored count has to leave room for counting on.
bool ReadCount(const Json& json, const char* name, int& count) {
  constexpr int kLimit = std::numeric_limits<int>::max() / 2;
  // A missing count is accepted and keeps its default, so a record without the field still loads.
  if (!json.contains(name)) return true;
  // The size is compared as a double, so a number too large for int is refused before get<int>()
  // could cut it. The limit is 2147483647 / 2 = 1073741823, in either direction.
  if (!json[name].is_number_integer() || std::abs(json[name].get<double>()) > kLimit) return false;
  count = json[name].get<int>();
  return true;
}

std::string_view DayOfMonth(std::string_view date) { return date.substr(8, 2); }

}  // namespace

std::optional<UserPeoperties> UserPeoperties::Parse(std::string_view text) {
  // With exceptions turned off, broken text gives a discarded value, which the is_object test
  // refuses as well.
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;

  UserPeoperties record;
  if (json.contains("dateFO")) {
    if (!json["dateFO"].is_string()) return std::nullopt;
    record.dateFO = json["dateFO"];
  }
  // Ten characters reach to the end of the day, so DayOfMonth finds both its digits and substr
  // cannot throw.
  const bool ok =
      record.dateFO.size() >= std::string_view("0001-01-01").size() &&
      ReadCount(json, "dayOpen", record.dayOpen) && ReadCount(json, "level", record.level) &&
      ReadCount(json, "rvTotal", record.rvTotal) && ReadCount(json, "timePlay", record.timePlay);
  return ok ? std::optional(record) : std::nullopt;
}

UserPeoperties UserPeoperties::Open() {
  if (prefs::Has(kKey)) {
    if (auto stored = Parse(prefs::GetString(kKey))) {
      stored->CheckDay();
      return *stored;
    }
    log::Error("The user properties cannot be read; they are kept as {}", kUnreadableKey);
    // This copy has to come before fresh.Save(), which overwrites the text under kKey.
    prefs::SetString(kUnreadableKey, prefs::GetString(kKey));
  }
  const UserPeoperties fresh;
  TrackingManager::instance->UserProperties("Day", fresh.dayOpen);
  fresh.Save();
  return fresh;
}

void UserPeoperties::Save() const {
  const Json json{{"dateFO", dateFO},
                  {"dayOpen", dayOpen},
                  {"level", level},
                  {"rvTotal", rvTotal},
                  {"timePlay", timePlay}};
  prefs::SetString(kKey, json.dump());
  prefs::Flush();
}

void UserPeoperties::UpdateLevel(int completed) {
  // With level at 12, completing 9 again changes nothing, while 13 is reported and saved.
  if (completed <= level) return;
  level = completed;
  TrackingManager::instance->UserProperties("Level", level);
  Save();
}

// The game writes only the zero date, so this acts only on a record from elsewhere.
void UserPeoperties::CheckDay() {
  if (DayOfMonth(dateFO) == DayOfMonth(kZeroDate)) return;
  dateFO = kZeroDate;
  ++dayOpen;
  TrackingManager::instance->UserProperties("Day", level);
  Save();
}

}  // namespace kk
