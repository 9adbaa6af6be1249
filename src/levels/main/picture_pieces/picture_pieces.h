// The pieces of a torn photograph lie scattered, and are put back in its frame.
#pragma once

#include "core/level_base.h"
#include "levels/main/common/slot_controller.h"

namespace kk {

class PicturePiece : public PieceFlag {};

class PicturePieceController : public SlotController {
 public:
  Ref<PicturePiece> picturePiece;
  Ref<Object> placeholder;
  bool IsBlocked = false;
  Event<> OnWinLevel, OnPlayPickSfx, OnPlayDropSfx;

  // The level tilts the pieces itself.
  PicturePieceController() : SlotController({.limits = Limits::Screen, .liesTilted = true}) {}

  Ref<PieceFlag> Flag() const override { return picturePiece; }
  Ref<Object> Slot() const override { return placeholder; }

 private:
  bool Blocked() const override { return IsBlocked; }
  void OnPick() override { OnPlayPickSfx(); }
  void OnDrop() override { OnPlayDropSfx(); }
  void OnHit(Tween) override { OnWinLevel(); }
};

class Level42New : public LevelBase {
 public:
  std::vector<Ref<PicturePiece>> picturePieces;
  std::vector<Ref<PicturePieceController>> dragPicturePieces;  // in the order of the pieces
  AudioClip pickSfx, dropSfx;

  void PlayPickSfx();
  void PlayDropSfx();

 protected:
  void OnStart() override;

 private:
  void SetUpPicturePiece();
  void CheckWinLevel();
};

}  // namespace kk
