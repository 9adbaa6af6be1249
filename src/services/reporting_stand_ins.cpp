/*
 * Keeps a local record of what would be reported, one JSON object per line. Analytics and
 * attribution calls build a record, turn their parameters into a nested object with ToJson, and
 * hand it to Append, which opens and closes the file on each call. The classes hold no state, so
 * the file is all that they share. The install tracker writes to the log instead.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "services/reporting.h"
#include "services/stand_in.h"

namespace kk::services {
namespace {

using Json = nlohmann::ordered_json;

constexpr uintmax_t kMaxFileBytes = 1 << 20;

Json ToJson(const Parameters& parameters) {
  // Starting from an object makes an empty list come out as {} and not null.
  Json json = Json::object();
  for (const Parameter& parameter : parameters) {
    // A repeated name overwrites the earlier value.
    std::visit([&](const auto& value) { json[parameter.name] = value; }, parameter.value);
  }
  return json;
}

// A full file becomes the one old file that is kept.
void Append(const Json& record) {
  // With no folder the path would be "/reports.jsonl", at the root of the file system.
  if (platform::DataFolder().empty()) return;
  const std::string path = platform::DataFolder() + "/reports.jsonl";
  std::error_code error;
  // On an error, such as a file that is not there yet, file_size returns the largest uintmax_t,
  // which passes the size test; hence the check of `error` after it.
  if (std::filesystem::file_size(path, error) >= kMaxFileBytes && !error) {
    std::filesystem::rename(path, path + ".old", error);
  }
  std::ofstream file(path, std::ios::app);
  // Text that is not valid UTF-8 gets replacement characters, where the default handler would
  // throw. std::endl flushes, so a failed write shows in the test below.
  file << record.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  if (!file) log::Warning("Cannot write to {}", path);
}

class LocalAnalytics : public Analytics {
  void CheckDependencies(std::function<void(bool, const std::string&)> done) override {
    const bool available = !Failures::Strike(&Failures::analyticsCheck);
    Later([=] { done(available, available ? "Available" : "Unavailable"); });
  }

  void LogEvent(const std::string& name, const Parameters& parameters) override {
    Append({{"service", "analytics"}, {"event", name}, {"values", ToJson(parameters)}});
  }

  void SetUserProperty(const std::string& name, const std::string& value) override {
    Append({{"service", "analytics"}, {"property", name}, {"value", value}});
  }
};

class LocalAttribution : public Attribution {
  void SendEvent(const std::string& name, const Parameters& values) override {
    Append({{"service", "attribution"}, {"event", name}, {"values", ToJson(values)}});
  }

  void LogAdRevenue(const std::string& network, double revenue, const std::string& currency,
                    const Parameters& values) override {
    Append({{"service", "attribution"},
            {"network", network},
            {"revenue", revenue},
            {"currency", currency},
            {"values", ToJson(values)}});
  }
};

class LocalInstallTracker : public InstallTracker {
  void StartInProduction(const std::string&) override { log::Info("The install tracker started"); }
};

}  // namespace

std::unique_ptr<Analytics> Analytics::MakeStandIn() { return std::make_unique<LocalAnalytics>(); }

std::unique_ptr<Attribution> Attribution::MakeStandIn() {
  return std::make_unique<LocalAttribution>();
}

std::unique_ptr<InstallTracker> InstallTracker::MakeStandIn() {
  return std::make_unique<LocalInstallTracker>();
}

}  // namespace kk::services
