/*
 * A component that callers reach through a static reference, which OnCreate sets before OnStart
 * launches Run as a task. Its reports fall into two groups, one for analytics and one for
 * attribution, while the private Analyse and Attribute take an event name with its parameters.
 * initFirebase starts false and userPeoperties empty, so code that uses them has to allow for the
 * time before the service is up.
 */
#pragma once

#include <optional>
#include <string>

#include "ads/ads_pos.h"
#include "ads/user_properties.h"
#include "engine/scene/object.h"
#include "services/reporting.h"

namespace kk {

// Reports levels, ads and revenue to the analytics and attribution services. Every report is
// dropped unless isCanFire. It also brings up the remote configuration.
class TrackingManager : public Component {
 public:
  // UserPeoperties calls through this without a null test, so the component has to exist before a
  // record is opened or updated. Creating a second component redirects later callers to it.
  static inline Ref<TrackingManager> instance;

  bool initFirebase = false;                     // The analytics service is up.
  std::optional<UserPeoperties> userPeoperties;  // from then on

  bool isCanFire() const;

  // To analytics.
  void LevelStart(int level, bool replay, const std::string& mode) const;
  void LevelComplete(int level, int retryTime, int duration, bool skip,
                     const std::string& mode) const;
  // Unlike the other reports this one is not const, so it may change the component's own state.
  void ads_reward_complete(AdsPos videoPos);
  void first_ads(AdsPos videoPos, int duration) const;
  void ad_inter_show(AdsPos videoPos) const;
  void RevenueReward(const std::string& NetworkName, const std::string& AdUnitIdentifier,
                     const std::string& Revenue, const std::string& Placement,
                     const std::string& AdFormat) const;
  // The strings share one type, so a swapped pair still compiles: the format comes third here but
  // last in RevenueReward.
  void RevenueDefault(const std::string& networkName, const std::string& adUnitIdentifier,
                      const std::string& adFormat, double revenue) const;
  void UserProperties(const std::string& name, int data) const;

  // To attribution.
  void AppsFlyerTrackEvent(const std::string& name) const;
  void AppsFlyerRevenue(const std::string& NetworkName, const std::string& AdUnitIdentifier,
                        const std::string& Revenue, const std::string& Placement,
                        const std::string& AdFormat) const;
  void AppsFlyerRevenueAdsMax(const std::string& adUnit, double Revenue,
                              const std::string& placement, const std::string& adFormat) const;

 protected:
  void OnCreate() override { instance = this; }
  void OnStart() override { StartTask(Run()); }

 private:
  Routine Run();
  void Init();
  void OnDependenciesChecked(bool available, const std::string& status);
  void Analyse(const std::string& event, const services::Parameters& parameters) const;
  void Attribute(const std::string& event, const services::Parameters& values) const;
};

}  // namespace kk
