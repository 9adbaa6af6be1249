// Pictures lie along the sideboard, and each is lifted onto its place on the wall.
#pragma once

#include "core/level_base.h"
#include "levels/main/common/pictures.h"

namespace kk {

class Level37 : public LevelBase {
 public:
  static inline Ref<Level37> Instance;

  std::vector<Ref<Picture>> pictures;
  Color cammeraColor;  // the wall's colour once every picture hangs
  std::vector<Ref<ParticleSystem>> outLines;
  AudioClip placeSfx, pickSfx, screwSfx;

  bool IsBlocked() const { return isBlocked_; }
  void CheckWinLevel();
  void PlayPlaceSfx();
  void PlayPickSfx();
  void PlayScrewSfx();

 protected:
  void OnCreate() override;

 private:
  Routine LightUpWall();
  void ActiveOutLine();

  bool isBlocked_ = false;
};

// A picture can be carried up the wall but not below the sideboard it lies on, and a miss
// drops it back there. On its place a pin is screwed in above it.
class PictureController : public LedgeController {
 public:
  Ref<Picture> picture;
  Ref<Object> frameHolder;
  Ref<Object> pin;
  Vec3 sizePinInit;  // the pin's scale once it is in

  PictureController() : LedgeController({.ease = Ease::Linear}) {}

  Ref<PieceFlag> Flag() const override { return picture; }
  Ref<Object> Slot() const override { return frameHolder; }

 private:
  static constexpr float kScrewSeconds = 0.6f;

  bool Blocked() const override { return Level37::Instance->IsBlocked(); }
  void OnPick() override { Level37::Instance->PlayPickSfx(); }
  void OnDrop() override { Level37::Instance->PlayPlaceSfx(); }
  void OnHit(Tween snap) override;
};

}  // namespace kk
