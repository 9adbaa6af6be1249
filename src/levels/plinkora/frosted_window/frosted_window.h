// Frost is wiped off a window at night; once the pane is clear, the day comes up and two cats walk
// in.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "levels/plinkora/common/fog_wipe.h"

namespace kk::Plinkora::Levels::Lv2 {

class Level0002 : public FogWipeLevel {
 public:
  Ref<Object> quad;  // kept for the designer, unread
  Ref<Camera> mainCamera;
  Ref<PaintableModel> windowFrostPaintModel;

  float delayAnimEnd = 1;  // before the night begins to fade
  Ref<SpriteRenderer> spriteDay, spriteNight;
  AudioClip sfxSunrise;
  float volumeScaleSfxSunrise = 1;
  float durationSunRise = 1;

  Ref<Object> leftCat;
  float delayLeftCatAppear = 1;
  Vec3 leftCatStartPos{0}, leftCatEndPos{0};
  Ease easeTweenCat = Ease::Unset;
  float durationTweenLeftCat = 1;
  Ref<Object> rightCat;
  float delayRightCatAppear = 1;
  Vec3 rightCatStartPos{0}, rightCatEndPos{0};
  float durationTweenRightCat = 1;

  float delayMeowSfx = 1;  // after the sunrise
  AudioClip sfxCatAppear;
  float volumeScaleSfxCatAppear = 1;
  float delayEndGame = 3;  // counted from the end of the sunrise

 protected:
  void OnStart() override;
  Ref<PaintableModel> FoggedModel() const override { return windowFrostPaintModel; }
  void PlayEnding() override;

 private:
  Routine Sunrise();
};

}  // namespace kk::Plinkora::Levels::Lv2
