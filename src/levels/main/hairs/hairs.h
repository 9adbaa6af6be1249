// Stray hairs cling to a cushion: pull each until its root lets go, and fling it off the screen.
#pragma once

#include <vector>

#include "core/level_base.h"
#include "engine/audio/audio_source.h"
#include "engine/haptics/haptics.h"
#include "engine/physics2d/contact.h"
#include "engine/physics2d/rigidbody.h"
#include "engine/pointer/pointer.h"

namespace kk {

class Level98Hair;

class Level98 : public LevelBase {
 public:
  std::vector<Ref<Level98Hair>> hairs;
  int numberHairRemoved = 0;

  // One hair has left the screen.
  void OnHairRemoved();
};

class Level98DraggableObject : public Component, public PointerListener {
 public:
  static constexpr float kGrabSeconds = 0.03f;  // between the press and the pull
  static constexpr float kFlingFactor = 10;     // on the speed of a piece that meets a wall

  Ref<Rigidbody2D> rb;
  float force = 1;  // per pixel between the piece and the finger
  Ref<Level98Hair> hair;
  bool isDragging = false;
  Vec2 starPos, endPos;  // on the screen, at the last pull: the piece's and the finger's

  void SetAnchor();     // pins it where it lies; it may still turn
  void RemoveAnchor();  // lets it go
  void OnRemoveFromScreen();

 protected:
  void OnUpdate() override;
  void OnPointerDown() override;
  void OnPointerUp() override;

 private:
  Routine Grab(int press);

  int press_ = 0;  // counts the presses; 0 while none is held
};

class Level98Hair : public Component {
 public:
  std::vector<Ref<Level98DraggableObject>> objs;
  float nessessoryForce = 1000;  // a pull stronger than this frees the root
  int selectedAnchorIndex = 0;
  Ref<AudioSource> source;
  AudioClip sfxStartDrag, sfxRemoveAnchor;
  HapticType hapticDragging = HapticType::None, hapticRemoveAnchor = HapticType::None;
  Ref<Level98> levelController;
  bool isAnchorRemoved = false;

  void CheckForce(Vec2 force);
  void OnStartDrag();
  void OnHairRemoved();
  bool IsRemoved() const { return removed_; }

 protected:
  void OnStart() override;

 private:
  bool removed_ = false;  // counted by the level, which it must be only once
};

// An off-screen trigger: a piece that reaches it takes its hair away.
class Level98Wall : public Component, public ContactListener2D {
 protected:
  void OnTriggerEnter(Ref<Collider2D> other) override;
};

}  // namespace kk
