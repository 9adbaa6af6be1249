#pragma once

#include <optional>

#include "services/remote_values.h"

namespace kk::services {

// Remote values from one JSON object at the settings' URL. The activated ones are kept in the
// preferences for the next launch. Without a URL a fetch succeeds, with no values.
class WebRemoteValues : public RemoteValues {
 public:
  void SetDefaults(Values defaults, Done done) override;
  void Fetch(std::function<void(bool)> done) override;
  void Activate(std::function<void(bool)> done) override;
  FetchInfo LastFetch() const override { return lastFetch_; }
  std::string Text(const std::string& key) const override;

 private:
  void Receive(const std::string& body);

  Values defaults_;
  std::optional<std::string> fetched_;
  FetchInfo lastFetch_;
};

}  // namespace kk::services
