// The ads that the stand-ins show: the game's own cards, from content/ads.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kk::services {

// What an ad says and shows.
struct HouseMessage {
  std::string headline, body;
  Sprite picture;
};

HouseMessage NextHouseMessage();  // They take turns.

// A banner or a full-screen card. It runs in real time, and survives scene loads.
class HouseAd : public Component {
 public:
  Ref<Text> headline, body;
  Ref<Image> picture;
  Ref<Object> closeButton;  // hidden at first
  float closableAfter = 0;  // seconds
  // A video: it plays for `length` seconds, raises `onWatched`, and soon closes by itself.
  Ref<Image> progress;
  float length = 0;
  Event<> onWatched, onClosed;

  static Ref<HouseAd> Show(std::string_view prefab);
  void Close();

 private:
  void OnUpdate() override;

  float shownFor_ = 0;
};

}  // namespace kk::services
