// Keycaps are pressed onto a keyboard that is too long for the screen, and slides sideways.
#pragma once

#include <vector>

#include "core/level_base.h"
#include "engine/physics2d/collider.h"
#include "engine/render/camera.h"
#include "levels/main/common/keycap.h"

namespace kk {

class NewLv40 : public LevelBase {
 public:
  static inline Ref<NewLv40> Instance;

  std::vector<Ref<Keycap>> keycaps;
  std::vector<Ref<Object>> keycapsDefault;  // lit one after another once the keyboard is whole
  AudioClip placeSfx, pickSfx, pressKeySfx;
  Ref<Camera> cam;  // zooms out at the end
  Ref<Object> keyBoard;

  bool IsBlocked() const { return isBlocked_; }
  void CheckWinLevel();
  void PlayPickSfx();
  void PlayPlaceSfx();

 protected:
  void OnCreate() override;

 private:
  static constexpr float kZoomOut = 2;  // added to the camera's size, in world units
  static constexpr float kFlashSeconds = 0.1f;

  Routine ActiveKeycapDefault();

  bool isBlocked_ = false;
};

class KeycapController : public SlotController {
 public:
  Ref<Keycap> keycap;
  Ref<Object> frameHolder;
  Ref<Collider2D> coll2D;
  float rdMin = 0, rdMax = 0;  // degrees: how far a loose keycap is turned

  KeycapController() : SlotController({.limits = Limits::AboveBanner, .liesTilted = true}) {}

  Ref<PieceFlag> Flag() const override { return keycap; }
  Ref<Object> Slot() const override { return frameHolder; }

 private:
  void OnStart() override;
  bool Blocked() const override { return NewLv40::Instance->IsBlocked(); }
  void OnPick() override { NewLv40::Instance->PlayPickSfx(); }
  void OnHit(Tween snap) override;
  float LooseAngle() const override;
};

// The keyboard's grab area: it slides sideways only.
class KeyBoardController : public Component {
 public:
  Ref<Object> keyBoard;

  void MouseDown();
  void MouseDrag();

 private:
  Vec3 mOffset;
};

}  // namespace kk
