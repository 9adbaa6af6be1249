// Dragging a piece onto its slot. Each level's controller says who its piece, slot and level are,
// and adds its own touches.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/haptics/haptics.h"
#include "engine/physics2d/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace kk {

// On the object that moves. The piece's controller writes it and the level reads it.
class PieceFlag : public Component {
 public:
  bool IsCorrect = false;  // It sits on its slot.
};

template <std::derived_from<PieceFlag> Flag>
bool AllCorrect(const std::vector<Ref<Flag>>& flags) {
  return std::ranges::all_of(flags, [](Ref<Flag> flag) { return flag->IsCorrect; });
}

// A whole number of degrees from -10 to 9: how loose pieces lie.
float RandomTilt();

class SlotController : public Component {
 public:
  float dropDistance = 0;       // It snaps when nearer than this, in x and y.
  Vec3 sizeInit, sizeIncrease;  // its scale at rest, and while held
  Ref<SpriteRenderer> spriteRenderer;
  int minLayer = 1;  // its sorting order once placed

  // The scene binds these to the pointer.
  void MouseDown();
  void MouseDrag();
  void MouseUp();

  static Vec3 GetMouseWorldPos();

  virtual Ref<PieceFlag> Flag() const = 0;
  virtual Ref<Object> Slot() const = 0;

 protected:
  static constexpr float kMoveSeconds = 0.15f;

  // A held piece's own point is kept to the screen, clear of its top buttons and its banner.
  enum class Limits {
    None,
    Screen,
    AboveBanner,  // down to y = -3.8, or the banner where it is higher
  };

  struct Style {
    Limits limits = Limits::None;
    bool liesTilted = false;  // It straightens when held or placed, and tilts again after a miss.
    int firstLayer = 12;      // Pieces are raised above this.
    Ease ease = Ease::OutBounce;
    HapticType haptic = HapticType::MediumImpact;
  };

  explicit SlotController(Style style) : style_(style) {}

  void OnStart() override;

  virtual bool Blocked() const = 0;
  virtual void OnPick() {}  // its sound, and what else a press does
  virtual void OnDrop() {}  // at every release, before the hit test
  // The flag is set and `snap` is on its way. This tells the level.
  virtual void OnHit(Tween snap) = 0;
  virtual void OnMiss();  // by default it stays where it is, on top

  // For the few controllers that differ here.
  virtual Vec3 Lift() const { return {}; }  // how far it jumps when picked
  virtual void Follow(Vec3 wanted);
  virtual void TryToPlace();
  virtual float LooseAngle() const { return RandomTilt(); }

  Ref<Object> Piece() const { return Flag()->object(); }
  bool IsNear(Ref<Object> slot) const;
  Vec3 Limited(Vec3 position) const;
  void Place(Vec3 position);
  void TurnTo(float degrees);

 private:
  int& maxLayer();  // the sorting order of the piece of this class that was picked last

  Style style_;
  Vec3 mOffset;  // from the pointer to the piece
};

// A piece that rests on a ledge at the height it starts at: held lower, it stays on the ledge,
// and a miss drops it straight back down onto it.
class LedgeController : public SlotController {
 public:
  Ref<Collider2D> collider2D;

 protected:
  static constexpr float kDropSeconds = 0.5f;

  using SlotController::SlotController;

  void OnStart() override;
  void Follow(Vec3 wanted) override;
  void OnMiss() override;

  Vec3 initPos;         // where it started
  float limitPosY = 0;  // the ledge's height
};

}  // namespace kk
