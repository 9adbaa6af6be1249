// A stamp is stuck on a letter, which slides up and down the desk, and the letter is sent.
#pragma once

#include "core/level_base.h"
#include "levels/main/common/slot_controller.h"

namespace kk {

class StempObject : public PieceFlag {};

class MoveMail;

class Level40New : public LevelBase {
 public:
  Ref<StempObject> stempObject;  // its object is the stamp
  Ref<Object> sent;              // the postmark, shown once the stamp is on
  float dropDistance = 0;        // in x and y
  Vec3 sizeInit, sizeIncrease;   // the stamp's scale at rest, and while held
  AudioClip placeSfx, pickSfx, sentSfx;
  Vec3 sentInitScale;       // the postmark's, once it has popped up
  Ref<Object> placeHolder;  // the stamp's place on the letter
  Ref<MoveMail> mail;

  // Bound to the stamp's events of the same names.
  void OnPressEvent();
  void OnEndDrag();

 private:
  static constexpr float kMoveSeconds = 0.2f;

  Ref<Object> Stamp() const { return stempObject->object(); }
  void CheckWinLevel();
};

// Carries the stamp; the level decides where it lands.
class StempController : public Component {
 public:
  Event<> OnEndDrag, OnPressEvent;
  bool IsBlock = false;

  void MouseDown();
  void MouseDrag();
  void MouseUp();

 private:
  static constexpr float kLowestY = -3.5f;  // kept clear of the banner

  Vec3 mOffset;
  float mZCoord = 0;  // its depth in front of the camera
};

// The letter's grab area: the letter slides up and down only.
class MoveMail : public Component {
 public:
  Ref<Object> mail;
  bool IsBlock = false;
  float boundYLimit = 2.5f;  // The letter's y stays within this of 0.
  AudioClip mailSound;

  void MouseDown();
  void MouseDrag();

 private:
  Vec3 mOffset;
};

}  // namespace kk
