// Foods ride past on a tray and are packed into a lunch box.
#pragma once

#include "core/level_base.h"
#include "levels/main/common/slot_controller.h"

namespace kk {

class FoodObject : public PieceFlag {};

class Level49New : public LevelBase {
 public:
  static inline Ref<Level49New> Instance;

  std::vector<Ref<FoodObject>> foodObjects;
  Ref<Object> lunchBox, lunchBoxLid;
  AudioClip closeSfx;

  void CheckWinLevel();

 protected:
  void OnCreate() override;

 private:
  Routine CloseLid();
};

class FoodPickAndPlace : public SlotController {
 public:
  Ref<FoodObject> item;
  Ref<Object> placeholder;
  Ref<Object> newParent, oldParent;        // while it is held, and while it rides
  float yLowerLimit = 0, yUpperLimit = 0;  // Dropped between these, it rides again.
  AudioClip placeSfx, pickSfx;
  bool IsBlocked = false;

  FoodPickAndPlace() : SlotController({.limits = Limits::Screen}) {}

  Ref<PieceFlag> Flag() const override { return item; }
  Ref<Object> Slot() const override { return placeholder; }

 private:
  bool Blocked() const override { return IsBlocked; }
  void OnPick() override;
  void OnDrop() override;
  void OnHit(Tween snap) override;
  void OnMiss() override;
};

// The tray, which passes by again and again.
class RayFoodMove : public Component {
  void OnStart() override;
};

}  // namespace kk
