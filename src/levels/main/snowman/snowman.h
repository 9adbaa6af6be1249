// A sad snowman in the falling snow is dressed up with his hat, scarf, nose and buttons.
#pragma once

#include <vector>

#include "core/level_base.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/collider.h"
#include "engine/physics2d/rigidbody.h"
#include "levels/main/common/slot_controller.h"

namespace kk {

class DecorationItem : public PieceFlag {};

// A decoration may take any free slot of its size. Let go anywhere else, or before the one it
// goes on, it falls.
class DecorationController : public SlotController {
 public:
  Ref<DecorationItem> item;
  std::vector<Ref<DecorationItem>> sameSizeItems;  // They share `placeholders`.
  std::vector<Ref<Object>> placeholders;           // the free slots it may take
  Ref<Object> correctPlaceholder;                  // found at the last release; runtime
  Ref<Collider2D> coll2D;
  AudioClip placeSfx, pickSfx;
  Ref<DecorationItem> firstCorrectItem;  // must be placed first, if any
  Ref<Rigidbody2D> rb;
  Event<> OnCheckWin;  // after a decoration is placed
  Vec3 offsetVector;   // how far it jumps up when picked, so the finger does not hide it
  bool IsBlocked = false;

  DecorationController() : SlotController({.limits = Limits::AboveBanner, .firstLayer = 25}) {}

  // The scene binds these in place of the common ones; they bring the sounds.
  void MouseDown() { HandleMouseAction(pickSfx, true); }
  void MouseDrag() { HandleMouseDrag(); }
  void MouseUp() { HandleMouseAction(placeSfx, false); }
  void HandleMouseAction(AudioClip sfx, bool press);
  void HandleMouseDrag() { SlotController::MouseDrag(); }

  Ref<PieceFlag> Flag() const override { return item; }
  // Where it sits, or else the first slot still free for it.
  Ref<Object> Slot() const override;

  // Whether a release here would place it, as the player can tell by looking.
  bool CanGoOn() const { return !firstCorrectItem || firstCorrectItem->IsCorrect; }

 private:
  bool Blocked() const override { return IsBlocked; }
  Vec3 Lift() const override { return offsetVector; }
  void OnPick() override { Hold(); }
  void Follow(Vec3 wanted) override;
  void TryToPlace() override { CheckItemPlacement(); }
  void OnHit(Tween snap) override;

  void CheckItemPlacement();
  void MoveItemToPlaceholder();
  void MoveToInitPos();
  void Hold();  // kinematic and still
};

class NewLevel70 : public LevelBase {
 public:
  std::vector<Ref<DecorationController>> decorationControllers;
  std::vector<Ref<DecorationItem>> decorationItems;
  Ref<ParticleSystem> snowParticle;
  Ref<AudioSource> audioSource;
  AudioClip bgMusic, christmasSound;
  int numSnowFlake = 10;  // snow a second after the win
  Ref<Object> sadMouth, sadMouthPlaceholder;
  Ref<SpriteRenderer> happyMouth;
  Ref<Object> rightHand, leftHand;

  void CheckWinLevel();

 protected:
  void OnStart() override;

 private:
  void SetUp();
  void PlayBGMusic();
  Routine IEEndGame();
};

}  // namespace kk
