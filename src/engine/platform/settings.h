// What differs from build to build. content/settings.yaml explains each value.
#pragma once

#include <string>

namespace kk {

enum class PlatformKind { Desktop, Android, Ios, Editor };

struct Settings {
  struct AdUnits {
    std::string banner, native, appOpen, interstitial;
  };
  struct Mediation {
    std::string sdkKey, rewardedUnit, interstitialUnit;
  };
  // An empty one switches its feature off.
  struct Urls {
    std::string community, configServer, remoteValues, content;
  };

  PlatformKind platform = PlatformKind::Desktop;
  bool development = false;
  bool cheatForMarketing = false, cheatAds = false;
  AdUnits adUnits;
  AdUnits testAdUnits;
  Mediation mediation;
  std::string attributionToken;
  Urls urls;

  // Takes over the values that a file names. Throws, with file and line, at anything it does not
  // know.
  void Overlay(const std::string& path);
};

}  // namespace kk
