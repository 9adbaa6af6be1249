// The services that are told what players do. Their stand-ins append lines of JSON to
// "reports.jsonl" in the data folder.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace kk::services {

struct Parameter {
  std::string name;
  std::variant<std::string, double> value;
};
using Parameters = std::vector<Parameter>;

class Analytics {
 public:
  static std::unique_ptr<Analytics> MakeStandIn();
  virtual ~Analytics() = default;

  // Mends what it can of what the service needs on this device.
  virtual void CheckDependencies(
      std::function<void(bool available, const std::string& status)> done) = 0;
  virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

class Attribution {
 public:
  static std::unique_ptr<Attribution> MakeStandIn();
  virtual ~Attribution() = default;

  virtual void SendEvent(const std::string& name, const Parameters& values) = 0;
  // Revenue from an ad of the mediation network.
  virtual void LogAdRevenue(const std::string& network, double revenue, const std::string& currency,
                            const Parameters& values) = 0;
};

// The second attribution service, which is only started.
class InstallTracker {
 public:
  static std::unique_ptr<InstallTracker> MakeStandIn();
  virtual ~InstallTracker() = default;

  virtual void StartInProduction(const std::string& appToken) = 0;
};

}  // namespace kk::services
