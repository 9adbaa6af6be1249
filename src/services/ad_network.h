// The first ad network: banner, app-open and native ads, and an interstitial to fall back on.
// Dropping the last pointer to an ad destroys it, and takes it off the screen.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/content/assets.h"
#include "engine/scene/object.h"

namespace kk::services {

struct AdEvents {
  Event<double, std::string> paid;  // value, currency code
  Event<> impression, clicked;
  Event<> opened, closed;  // its full-screen content
};

// Of the standard size, at the bottom of the screen. It shows as soon as it has loaded.
class BannerView : public AdEvents {
 public:
  virtual ~BannerView() = default;

  virtual void Load(const std::map<std::string, std::string>& extras) = 0;
  virtual void Hide() = 0;

  Event<std::string> loaded, failed;  // the response; the error
};

// It can be shown once.
class FullScreenAd : public AdEvents {
 public:
  virtual ~FullScreenAd() = default;

  virtual bool CanShow() const = 0;
  virtual void Show() = 0;

  std::string response;
  Event<std::string> failedToShow;
};

// The makings of an ad, which the game lays out itself.
class NativeAd {
 public:
  enum class Part { Icon, Headline, Body };

  virtual ~NativeAd() = default;

  // Says which object shows a part. False when it is refused.
  virtual bool Register(Part part, Ref<Object> view) = 0;

  std::string headline, body;
  Sprite icon;  // may be null
  Event<std::string> impression;
};

class AdNetwork {
 public:
  // It gets the ad, or else null and the reason.
  template <class Ad>
  using Loaded = std::function<void(std::shared_ptr<Ad> ad, const std::string& error)>;

  static std::unique_ptr<AdNetwork> MakeStandIn();
  virtual ~AdNetwork() = default;

  virtual void Initialize(std::function<void(const std::string& status)> done) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unit) = 0;
  virtual void LoadAppOpen(const std::string& unit, Loaded<FullScreenAd> done) = 0;
  virtual void LoadInterstitial(const std::string& unit, Loaded<FullScreenAd> done) = 0;
  virtual void LoadNative(const std::string& unit, Loaded<NativeAd> done) = 0;
};

}  // namespace kk::services
