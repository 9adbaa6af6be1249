/*
 * Takes remote values through three stages: Fetch passes the body to Receive, which holds it in
 * memory; Activate copies it to the preferences; Text reads the preferences and then the defaults.
 * Fetched values stay invisible to Text until they are activated.
 */
#include "services/web_remote_values.h"

#include <nlohmann/json.hpp>

#include "engine/net/http.h"
#include "engine/platform/platform.h"
#include "engine/store/prefs.h"
#include "services/stand_in.h"

namespace kk::services {
namespace {

using Json = nlohmann::json;

constexpr const char* kActiveKey = "RemoteValues";
constexpr const char* kNoValues = "{}";
constexpr int kDeepest = 64;  // Writing a value recurses, so anything below this is dropped.

// Not an object when the text is malformed.
Json Parse(const std::string& text) {
  const auto keep = [](int depth, Json::parse_event_t, Json&) { return depth <= kDeepest; };
  return Json::parse(text, keep, /*allow_exceptions=*/false);
}

}  // namespace

std::unique_ptr<RemoteValues> RemoteValues::MakeStandIn() {
  return std::make_unique<WebRemoteValues>();
}

void WebRemoteValues::SetDefaults(Values defaults, Done done) {
  defaults_ = std::move(defaults);
  Later(std::move(done));
}

void WebRemoteValues::Fetch(std::function<void(bool)> done) {
  lastFetch_.status = FetchStatus::Pending;
  // `done` hears true even for a malformed body; the status in LastFetch() tells the two apart.
  const auto answer = [this, done = std::move(done)](const net::Response& response) {
    Receive(response.body);
    done(true);
  };

  const std::string& url = platform::CurrentSettings().urls.remoteValues;
  // The empty object takes the same path as a real answer, so activating it replaces values stored
  // by an earlier run.
  if (url.empty()) return Later([answer] { answer({.body = kNoValues}); });
  net::Get(url, answer);
}

void WebRemoteValues::Receive(const std::string& body) {
  const Json values = Parse(body);
  if (!values.is_object()) {
    lastFetch_.status = FetchStatus::Failure;
    // An earlier good fetch stays in `fetched_`, and can still be activated.
    return;
  }
  // Dumping sorts the keys and drops spacing, so {"b":1, "a":2} and {"a":2,"b":1} compare as equal
  // in Activate.
  fetched_ = values.dump();
  lastFetch_ = {FetchStatus::Success,
                std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())};
}

void WebRemoteValues::Activate(std::function<void(bool)> done) {
  const bool changed = fetched_ && *fetched_ != prefs::GetString(kActiveKey, kNoValues);
  if (changed) {
    prefs::SetString(kActiveKey, *fetched_);
    prefs::Flush();
  }
  Later([done = std::move(done), changed] { done(changed); });
}

std::string WebRemoteValues::Text(const std::string& key) const {
  const Json active = Parse(prefs::GetString(kActiveKey, kNoValues));
  if (const auto value = active.find(key); value != active.end()) {
    // A string comes back without quotes, anything else as JSON: 5 gives "5", and null gives
    // "null", not the default.
    return value->is_string() ? value->get<std::string>() : value->dump();
  }
  const auto fallback = defaults_.find(key);
  return fallback == defaults_.end() ? "" : fallback->second;
}

}  // namespace kk::services
