// Films are peeled off a new appliance until none is left on; then a shine sweeps over it.
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "levels/plinkora/common/contract.h"
#include "levels/plinkora/common/peel_off.h"

namespace kk::Plinkora::Levels::Lv34 {

class ShineLevel : public PeelOffLevelBase {
 public:
  int _refrigeratorShiningScrollOffsetShaderPropId = 0;        // of "_ShineLocation"
  std::vector<Ref<MeshFoldDraggable>> _meshFoldDragablesList;  // the sheets still on
  Ref<AudioSource> audioSource;
  Vec2 randomPitchSfxDetached{0.9f, 1.1f};
  AudioClip sfxDetached, sfxShining;
  float volumeScaleSfxShining = 1;
  float delayShining = 1;                    // from the last sheet to the shine, and 0.1 s more
  Ref<SpriteRenderer> refrigeratorRenderer;  // the uncovered object; its material shines
  Vec2 rangeShiningLocation{0, 1};           // at the start, and at the end of the sweep
  float durationShining = 1;
  Ease easeShining = Ease::InOutSine;
  Ref<ParticleSystem> vfxShining;
  float delayEndGame = 1;  // from the start of the shine
  Material shiningMaterialPropertyBlock;

  float ShiningLocation() const;
  void SetShiningLocation(float location);

 protected:
  void OnStart() override;
  void OnSheetOff() override;
  void OnAllOff() override;

  // The designer's sheets, and whether one at a time may be peeled.
  virtual const std::vector<Ref<MeshFoldDraggable>>& Sheets() const = 0;
  virtual bool OneAtATime() const = 0;

 private:
  void Shine();
};

// Any film may be peeled at any time.
class Level0034 : public ShineLevel {
 public:
  std::vector<Ref<MeshFoldDraggable>> meshFoldDragables;

 protected:
  const std::vector<Ref<MeshFoldDraggable>>& Sheets() const override { return meshFoldDragables; }
  bool OneAtATime() const override { return false; }
};

// While one film is held, no other can be.
class Level0034Fix : public ShineLevel {
 public:
  std::vector<Ref<MeshFoldDraggable>> meshFoldNeedDetachs;

 protected:
  const std::vector<Ref<MeshFoldDraggable>>& Sheets() const override { return meshFoldNeedDetachs; }
  bool OneAtATime() const override { return true; }
};

}  // namespace kk::Plinkora::Levels::Lv34
