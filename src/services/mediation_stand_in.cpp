/*
 * Plays the part of the mediation network with house cards, using one HouseFormat for videos and
 * one for interstitials. Load sets a ready flag and Show clears it, so a show needs a load before
 * it. Results come back as events, most of them posted with Later.
 */
#include "services/house_ads.h"
#include "services/mediation.h"
#include "services/stand_in.h"

namespace kk::services {
namespace {

class HouseFormat : public AdFormat {
 public:
  HouseFormat(const char* prefab, const char* format) : prefab_(prefab), format_(format) {}

  void Load(const std::string&) override {
    Later([this] {
      // A format that is already ready stays so and reports loaded again, whatever unit is named.
      ready_ = ready_ || !Failures::Strike(&Failures::mediationLoad);
      ready_ ? loaded() : loadFailed();
    });
  }

  bool IsReady(const std::string&) const override { return ready_; }

  void Show(const std::string& unit, const std::string& placement) override {
    // The flag is cleared before the failure check, so a failed show also uses up the loaded ad.
    if (!std::exchange(ready_, false) || Failures::Strike(&Failures::mediationShow)) {
      return Later([this] { displayFailed(); });
    }
    const AdInfo info{"House", unit, placement, format_, 0};
    const Ref<HouseAd> ad = HouseAd::Show(prefab_);
    // The prefab decides: a card with a positive length is a video.
    const bool isVideo = ad->length > 0;

    Later([=, this] {
      displayed(info);
      if (!isVideo) revenuePaid(info);
    });
    // The game takes revenue for proof of a reward, so a video earns none until its end.
    ad->onWatched.Add([=, this] {
      rewardReceived();
      revenuePaid(info);
    });
    ad->onClosed.Add([this] { Later([this] { hidden(); }); });
  }

 private:
  const char *prefab_, *format_;
  bool ready_ = false;
};

class HouseMediation : public Mediation {
  void Initialize(const std::string&, const std::string&, std::function<void()> done) override {
    Later(done);
  }
  AdFormat& Rewarded() override { return rewarded_; }
  AdFormat& Interstitial() override { return interstitial_; }

  HouseFormat rewarded_{"AdVideo", "REWARDED"}, interstitial_{"AdInterstitial", "INTER"};
};

}  // namespace

std::unique_ptr<Mediation> Mediation::MakeStandIn() { return std::make_unique<HouseMediation>(); }

}  // namespace kk::services
