// Rice is laid on a platter, then topped, and a piece is carried off to be eaten.
#pragma once

#include "core/level_base.h"
#include "engine/physics2d/collider.h"
#include "levels/main/common/slot_controller.h"

namespace kk {

class Rice : public PieceFlag {};
class Shushi : public PieceFlag {};

class Level32 : public LevelBase {
 public:
  static inline Ref<Level32> Instance;

  std::vector<Ref<Shushi>> shushis;
  std::vector<Ref<Rice>> rices;
  Ref<Object> bowlRice, bowlShushi;  // The second comes when the first has been emptied.
  Ref<Object> riceroll, decoration, chopStick;
  Ref<Object> pickedRice, pickedShushi;  // what the chopstick takes
  AudioClip placeSfx, pickSfx, eatSfx;

  bool IsBlocked() const { return isBlocked_; }
  void CheckFinishDragRice();
  void ChecFinishDragShushi();
  void PlayPlaceSfx();
  void PlayPickSfx();

 protected:
  void OnCreate() override;

 private:
  void TurnOffShushiColliders();
  Routine ChangePlates();
  Routine MoveObject();
  Routine IEEndGame();

  bool isBlocked_ = false;
};

// What rice and toppings have in common: a miss flies back to its plate.
class PlateController : public SlotController {
 public:
  Ref<Object> placeHolder;
  Ref<Collider2D> coll2D;

  Ref<Object> Slot() const override { return placeHolder; }

 protected:
  PlateController() : SlotController({}) {}

  void OnStart() override;

  Vec3 initPos;

 private:
  bool Blocked() const override { return Level32::Instance->IsBlocked(); }
  void OnPick() override { Level32::Instance->PlayPickSfx(); }
  void OnDrop() override { Level32::Instance->PlayPlaceSfx(); }
  void OnMiss() override;
};

class RiceController : public PlateController {
 public:
  Ref<Rice> rice;
  Ref<Object> riceParent;  // once placed, so that it does not leave with its plate

  Ref<PieceFlag> Flag() const override { return rice; }

 private:
  void OnHit(Tween snap) override;
};

class ShushiController : public PlateController {
 public:
  Ref<Shushi> shushi;

  Ref<PieceFlag> Flag() const override { return shushi; }
  void SetUpInitPos(float x, float y) { initPos = {x, y, 0}; }

 private:
  void OnHit(Tween snap) override;
};

}  // namespace kk
