// Butterflies rest on a ledge of flowers and are lifted into the frames of a case.
#pragma once

#include "core/level_base.h"
#include "levels/main/common/slot_controller.h"

namespace kk {

class NewButterfly : public PieceFlag {};

class NewLevel50 : public LevelBase {
 public:
  static inline Ref<NewLevel50> Instance;

  std::vector<Ref<NewButterfly>> butterflies;
  AudioClip placeSfx, pickSfx;
  Ref<Object> glassObject;  // laid over the case at the end

  bool IsBlocked() const { return isBlocked_; }
  void CheckWinLevel();
  void PlayPlaceSfx();
  void PlayPickSfx();

 protected:
  void OnCreate() override;

 private:
  Routine IEEndLevel();

  bool isBlocked_ = false;
};

// A butterfly that is held below its ledge stays on it.
class PickPlaceButterfly : public LedgeController {
 public:
  Ref<NewButterfly> butterfly;
  Ref<Object> frameHolder;

  PickPlaceButterfly() : LedgeController({.ease = Ease::Linear}) {}

  Ref<PieceFlag> Flag() const override { return butterfly; }
  Ref<Object> Slot() const override { return frameHolder; }

 private:
  bool Blocked() const override { return NewLevel50::Instance->IsBlocked(); }
  void OnPick() override { NewLevel50::Instance->PlayPickSfx(); }
  void OnDrop() override { NewLevel50::Instance->PlayPlaceSfx(); }
  void OnHit(Tween snap) override;
};

}  // namespace kk
