// Steam is wiped off a shower's glass door; once it is clear, a shine runs over the glass, the
// door opens and the cat inside meows.
#pragma once

#include <string>

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "levels/plinkora/common/fog_wipe.h"

namespace kk::Plinkora::Levels::PaintDoor {

class LevelPaintDoor : public FogWipeLevel {
 public:
  Ref<PaintableModel> paintModel;

  float delayShining = 1;                   // kept for the designer, unread
  Ref<SpriteRenderer> shiningDoorRenderer;  // with the Shine shader
  Vec2 rangeShiningLocation{0, 1};          // where the sweep starts and ends
  float durationShining = 1;
  Ease easeShining = Ease::InOutSine;
  Ref<ParticleSystem> vfxShining;
  Material shiningMaterialPropertyBlock;  // the shine's values, written back to the renderer
  AudioClip sfxShining;
  float volumeScaleSfxShining = 1;

  float delayOpenDoor = 1;  // after the sweep
  float durationFadeOpenDoor = 0.25f;
  std::vector<Ref<SpriteRenderer>> doorRendererClosed, doorRendererOpened;
  Ease easeOpenDoor = Ease::InOutSine;
  AudioClip sfxOpenDoor;
  HapticType hapticOpenDoor = HapticType::Selection;

  float delayMeowSfx = 1;  // after the door has opened
  AudioClip sfxMeow;
  Ref<ParticleSystem> vfxMeow;
  float delayEndGame = 1;

 protected:
  void OnStart() override;
  Ref<PaintableModel> FoggedModel() const override { return paintModel; }
  void PlayEnding() override;

 private:
  void SetShine(float location);
  Routine OpenDoor();

  std::string _doorShiningScrollOffsetShaderPropId;
};

}  // namespace kk::Plinkora::Levels::PaintDoor
