// Loose items are dragged onto their outlines.
#pragma once

#include "core/level_base.h"
#include "engine/physics2d/collider.h"
#include "engine/pointer/pointer.h"
#include "levels/main/common/slot_controller.h"

namespace kk {

class ObjectItem : public PieceFlag {};

class Level17 : public LevelBase {
 public:
  static inline Ref<Level17> Instance;

  std::vector<Ref<ObjectItem>> Items;

  bool IsBlocked() const { return isBlocked_; }
  void CheckWinLevel();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void InitRotation();

  bool isBlocked_ = false;
};

// What the level's two controllers have in common.
class OutlineController : public SlotController {
 public:
  Ref<ObjectItem> item;
  Ref<Object> placeholder;

  Ref<PieceFlag> Flag() const override { return item; }
  Ref<Object> Slot() const override { return placeholder; }

 protected:
  using SlotController::SlotController;

  bool Blocked() const override { return Level17::Instance->IsBlocked(); }
  void OnHit(Tween) override { Level17::Instance->CheckWinLevel(); }
};

// An item that can be taken off its outline again.
class ItemControllerLevel17 : public OutlineController {
 public:
  AudioClip placeSfx, pickSfx;

  ItemControllerLevel17()
      : OutlineController({.limits = Limits::AboveBanner, .liesTilted = true}) {}

 private:
  void OnPick() override;
  void OnDrop() override;
};

// A silent item that stays once it is placed. It hears the pointer without being bound to it.
class DragDropp : public OutlineController, public PointerListener {
 public:
  Ref<Collider2D> collider;

  DragDropp() : OutlineController({.liesTilted = true, .haptic = HapticType::HeavyImpact}) {}

 private:
  void OnPointerDown() override { MouseDown(); }
  void OnPointerDrag() override { MouseDrag(); }
  void OnPointerUp() override { MouseUp(); }
  void OnHit(Tween snap) override;
};

}  // namespace kk
