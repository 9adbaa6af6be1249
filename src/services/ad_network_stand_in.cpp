/*
 * Stands in for an ad network with house cards, and answers through callbacks posted with Later.
 * HouseNetwork builds each ad, and Deliver hands it over or reports no fill. Banners and
 * full-screen cards derive from Shown, which ties the card on the screen to the ad's life and
 * drops the pending actions of a destroyed ad. Failures decides whether a load or a show is made
 * to fail.
 */
#include "services/ad_network.h"
#include "services/house_ads.h"
#include "services/stand_in.h"

namespace kk::services {
namespace {

constexpr const char* kResponse = "house ad";
constexpr const char* kNoFill = "no fill";

// An ad that is on the screen for no longer than it lives.
template <class Kind>
class Shown : public Kind, public std::enable_shared_from_this<Shown<Kind>> {
 public:
  ~Shown() override {
    if (view_) Destroy(view_->object());
  }

 protected:
  // The action is dropped if the ad is destroyed first, and keeps the ad alive while it runs.
  std::function<void()> WhileAlive(std::function<void()> action) {
    // Only a weak pointer is stored, so a waiting action does not prolong the ad's life. The ad
    // must be owned by a shared_ptr, or the lock finds nothing and the action is dropped.
    return [self = this->weak_from_this(), action] {
      if (const auto held = self.lock()) action();
    };
  }

  void ReportImpression() {
    this->impression();
    this->paid(0, "USD");
  }

  Ref<HouseAd> view_;
};

class HouseBanner : public Shown<BannerView> {
  void Load(const std::map<std::string, std::string>&) override {
    Later(WhileAlive([this] {
      if (Failures::Strike(&Failures::networkLoad)) return failed(kNoFill);
      loaded(kResponse);
      // A banner hidden before its load finishes still reports loaded but does not appear, and a
      // repeated load does not add a second card.
      if (hidden_ || view_) return;
      view_ = HouseAd::Show("AdBanner");
      ReportImpression();
    }));
  }

  void Hide() override {
    hidden_ = true;
    if (view_) view_->Close();
  }

  bool hidden_ = false;
};

class HouseCard : public Shown<FullScreenAd> {
 public:
  explicit HouseCard(const char* prefab) : prefab_(prefab) { response = kResponse; }

 private:
  bool CanShow() const override { return !used_; }

  void Show() override {
    // The card counts as used even if the show then fails, so another attempt needs a new ad.
    if (std::exchange(used_, true) || Failures::Strike(&Failures::networkShow)) {
      return Later(WhileAlive([this] { failedToShow("cannot show"); }));
    }
    view_ = HouseAd::Show(prefab_);
    view_->onClosed.Add([report = WhileAlive([this] { closed(); })] { Later(report); });
    Later(WhileAlive([this] {
      opened();
      ReportImpression();
    }));
  }

  const char* prefab_;
  bool used_ = false;
};

class HouseNative : public NativeAd {
 public:
  explicit HouseNative(HouseMessage message) {
    headline = std::move(message.headline);
    body = std::move(message.body);
    icon = std::move(message.picture);
  }

 private:
  bool Register(Part part, Ref<Object> view) override {
    // One part alone raises the impression, so registering icon, headline and body reports it
    // once.
    if (view && part == Part::Headline) Later([event = impression] { event(kResponse); });
    return static_cast<bool>(view);
  }
};

class HouseNetwork : public AdNetwork {
  void Initialize(std::function<void(const std::string&)> done) override {
    Later([done] { done("House ads are ready"); });
  }

  std::shared_ptr<BannerView> CreateBanner(const std::string&) override {
    return std::make_shared<HouseBanner>();
  }

  void LoadAppOpen(const std::string&, Loaded<FullScreenAd> done) override {
    Deliver<FullScreenAd>(std::make_shared<HouseCard>("AdAppOpen"), done);
  }

  void LoadInterstitial(const std::string&, Loaded<FullScreenAd> done) override {
    Deliver<FullScreenAd>(std::make_shared<HouseCard>("AdInterstitial"), done);
  }

  void LoadNative(const std::string&, Loaded<NativeAd> done) override {
    // The message is taken at the request, so a load that fails still uses up a turn.
    Deliver<NativeAd>(std::make_shared<HouseNative>(NextHouseMessage()), done);
  }

  template <class Ad>
  static void Deliver(std::shared_ptr<Ad> ad, Loaded<Ad> done) {
    Later(
        [=] { Failures::Strike(&Failures::networkLoad) ? done(nullptr, kNoFill) : done(ad, ""); });
  }
};

}  // namespace

std::unique_ptr<AdNetwork> AdNetwork::MakeStandIn() { return std::make_unique<HouseNetwork>(); }

}  // namespace kk::services
