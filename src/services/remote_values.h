#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace kk::services {

// Values by key that can be changed from afar, after the game has shipped. Every callback arrives
// on a later frame.
class RemoteValues {
 public:
  using Values = std::map<std::string, std::string>;
  using Done = std::function<void()>;
  enum class FetchStatus { Success, Failure, Pending };
  struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    std::chrono::sys_seconds time;  // of the last success
  };

  static std::unique_ptr<RemoteValues> MakeStandIn();

  virtual ~RemoteValues() = default;

  virtual void SetDefaults(Values defaults, Done done) = 0;
  // Always asks the source, never a cache. `done` is told whether the request ran to its end, well
  // or badly. What was fetched changes nothing until it is activated.
  virtual void Fetch(std::function<void(bool completed)> done) = 0;
  // `done` is told whether there were new values.
  virtual void Activate(std::function<void(bool changed)> done) = 0;

  virtual FetchInfo LastFetch() const = 0;
  // The active value, which may be an earlier run's; or else the default; or else empty.
  virtual std::string Text(const std::string& key) const = 0;
};

}  // namespace kk::services
