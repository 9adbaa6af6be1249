// The mediation network, which serves the interstitials and the rewarded videos.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/event.h"

namespace kk::services {

struct AdInfo {
  std::string networkName, adUnit, placement, format;
  double revenue = 0;  // US dollars
};

// One kind of full-screen ad. A loaded one can be shown once.
class AdFormat {
 public:
  virtual ~AdFormat() = default;

  virtual void Load(const std::string& unit) = 0;
  virtual bool IsReady(const std::string& unit) const = 0;
  virtual void Show(const std::string& unit, const std::string& placement) = 0;

  Event<> loaded, loadFailed, displayFailed, clicked, hidden;
  Event<> rewardReceived;  // videos only
  Event<AdInfo> displayed, revenuePaid;
};

class Mediation {
 public:
  static std::unique_ptr<Mediation> MakeStandIn();
  virtual ~Mediation() = default;

  virtual void Initialize(const std::string& sdkKey, const std::string& userId,
                          std::function<void()> done) = 0;
  virtual AdFormat& Rewarded() = 0;
  virtual AdFormat& Interstitial() = 0;
};

}  // namespace kk::services
