// The parts of a portrait are put in their places, and the sitter comes to life.
#pragma once

#include <vector>

#include "core/level_base.h"
#include "levels/main/common/slot_controller.h"

namespace kk {

class PicturePart : public PieceFlag {};

// A part lies tilted until it is held, and can be taken off its place again.
class PicturePartController : public SlotController {
 public:
  Ref<PicturePart> item;
  Ref<Object> placeholder;
  AudioClip placeSfx, pickSfx;
  Event<> OnCheckWin;  // after a part is placed
  bool IsBlocked = false;

  PicturePartController()
      : SlotController({.limits = Limits::AboveBanner, .liesTilted = true, .firstLayer = 25}) {}

  Ref<PieceFlag> Flag() const override { return item; }
  Ref<Object> Slot() const override { return placeholder; }

 private:
  void OnStart() override;
  bool Blocked() const override { return IsBlocked; }
  void OnPick() override;
  void OnDrop() override;
  void OnHit(Tween) override { OnCheckWin(); }
};

class NewLevel57 : public LevelBase {
 public:
  std::vector<Ref<PicturePart>> pictureParts;
  std::vector<Ref<PicturePartController>> picturePartControllers;
  Ref<SpriteRenderer> decor;                // fades in at the end
  std::vector<Ref<Object>> objectsEndGame;  // shown at the end; all but the last pulse

  void CheckWinLevel();

 protected:
  void OnStart() override;

 private:
  Routine IEEndGame();
};

}  // namespace kk
