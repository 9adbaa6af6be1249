#pragma once

#include "engine/base/curve.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace kk::Tarrow::Game {

// A place in the world for a native ad. It is filled once, when one has loaded.
class NativeAds : public Component {
 public:
  // Whether the screen's aspect decides where it stands, and whether it shows at all.
  bool customePositionByAspect = false;
  float postX34 = 0, postXDefault = 0;          // x at 3:4 and at the tallest screens
  float post34 = 0, post1016 = 0, post921 = 0;  // y at 3:4, at 10:16 and at the tallest
  int showFor34 = 1, showFor1610 = 1, showFor169 = 1, showFor189 = 1, showFor219 = 1;  // 1 shows

  Ref<Object> gobNativeAds;  // what is seen once it is filled
  Ref<TextRenderer> tmeshTitle, tmeshBody;
  Ref<SpriteRenderer> spriteIcon;

 protected:
  void OnCreate() override;
  void OnStart() override { StartTask(WaitForAd()); }
  void OnDestroy() override { isDestroy = true; }

 private:
  Routine WaitForAd();

  Curve animationCurveY, animationCurveX, animationCurveShow;
  bool isLoadAds = false, isDestroy = false;
};

}  // namespace kk::Tarrow::Game
