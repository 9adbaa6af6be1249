// Four blunt pencils lie in four slots on a desk. Each is pushed tip first into the sharpener,
// comes out sharp, and goes back; the four sharp pencils must end in order of length.
#pragma once

#include <map>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "levels/tarrow/common/tarrow_level_base.h"

namespace kk::Tarrow::Game::Level46 {

enum class PencilStatus {
  Static = 0,             // in a slot, blunt
  Selected = 1,           // held, blunt
  GoingHolo = 2,          // being pulled into the sharpener
  HoloCompleted = 3,      // sharp, out of the sharpener, not yet in a slot
  StaticCompleted = 4,    // in a slot, sharp
  SelectedCompleted = 5,  // held, sharp
  HoloOuting = 6,         // coming out of the sharpener
};

// How a pencil is drawn in one status.
struct PencilMask {
  PencilStatus pencilStatus = PencilStatus::Static;
  bool isHeaderPencil = false;  // shows the sharp tip
  int layerOrder = 0;           // of the body and the tip
  MaskInteraction spriteMaskInteraction = MaskInteraction::None;
  Color colorShadowPencil;
  std::vector<int> sortingOrder;  // the mask's front and back orders
};

class Level46Pencil;

// A slot, and the pencil that lies there now.
struct PencilConfig {
  Vec3 postStatic;  // where the slot's pencil rests
  int index = 0;
  Ref<Level46Pencil> gobPencil;
  int pencilLength = 1;  // 1 to 4
  PencilStatus pencilStatus = PencilStatus::Static;

  void Init(int slot);
  void SetPencil(Ref<Level46Pencil> pencil, int length);
};

class Level46;

class Level46Pencil : public Component {
 public:
  Ref<Object> trTarget;  // the tip
  Ref<SpriteRenderer> srPencil;
  Ref<Object> gobHeaderPencil;  // the sharp tip
  Ref<SpriteRenderer> srPencialShaDow;
  std::vector<Vec2> sizeShadowPencil;  // in a slot and sharp, [1]; else [0]
  Ref<SpriteMask> smPencil;            // hides the blunt end
  std::vector<float> maskPencilPosX;   // the mask's local x while blunt, and once sharp
  Vec2 posTargetHolo{-2.2f, 5.2f};     // the sharpener's hole
  bool isPencialSelected = false;
  PencilStatus pencilStatus = PencilStatus::Static;
  int index = 0;
  AudioClip pencilDrag, pencilDrop;

  void OnDrag();
  void OnMove(Vec3 pos);
  void OnDrop();
  void SetPencilStatus(PencilStatus status);
  void GetAndApplyMaskConfig();
  void SetPenCilIndex(int slot);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Routine SettleAtStart();
  Routine ApplyMask();
  Routine Sharpen();

  Ref<Level46> level_;
};

class Level46 : public TarrowLevelBase {
 public:
  static constexpr int kSlots = 4;

  Ref<Object> trBox;                           // the sharpener
  std::vector<Ref<SpriteRenderer>> srBoxLeft;  // the shavings
  std::vector<AudioClip> audioClips;           // 0: sharpening
  std::vector<PencilMask> pencilMasks;         // one for each status
  std::vector<PencilConfig> pencilConfigs;     // the slots
  std::map<PencilStatus, PencilMask> dictPencilMasks;
  std::map<int, PencilConfig*> dictPencilConfigs;
  bool isHoloFree = true;          // the sharpener is free
  int currentPencilSelected = -1;  // the slot of the pencil in play

  void PencilGoingToHolo();
  void PencilQuitingHolo();
  void SetPencilStatus(int pencilIndex, PencilStatus pencilStatus);
  void BreakPencil();
  const PencilMask& GetMaskConfigByStatus(PencilStatus status) const;

 protected:
  void OnStart() override;
  void BeganEvent(Vec2 vPos) override;
  void MoveEvent(Vec2 vPos) override;
  void UpEvent(Vec2 vPos) override;

 private:
  Routine Sharpening();
  void CheckWin();
};

}  // namespace kk::Tarrow::Game::Level46
