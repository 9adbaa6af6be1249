// Sounds and haptics for picking a body up, letting it go and knocking it about.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/haptics/haptics.h"
#include "engine/physics2d/contact.h"
#include "utilities/body_drag.h"

namespace kk {

// It sits on the body's object. A subclass names the drag, and calls Follow when it starts.
class DragFeedback : public Component, public ContactListener2D {
 public:
  Ref<AudioSource> audioSource;  // Without one there are only haptics.
  AudioClip sfxStartDrag;
  float sfxStartDragVolumeScale = 1;
  AudioClip sfxEndDrag;
  Curve sfxEndDragVolumeBySpeed = Curve::Linear(0, 0, 1, 1);
  HapticType hapticStartDrag{}, hapticEndDrag{};

  AudioClip sfxCollide;
  std::vector<float> collideSpeedStartTriggerHaptics;  // rising speeds
  std::vector<HapticType> hapticCollides;              // one for each of them
  Curve collideSpeedToVolumeMul = Curve::Linear(0, 0, 1, 1);

 protected:
  template <class Drag>
  void Follow(Ref<Drag> drag) {
    body_ = drag->Rb();
    drag->OnStartDrag.Add(this, &DragFeedback::PlayStart);
    drag->OnEndDrag.Add(this, &DragFeedback::PlayEnd);
  }

  void OnCollisionEnter(const Collision2D& collision) override;

 private:
  void PlayStart();
  void PlayEnd();
  void PlaySound(const AudioClip& clip, float volume) const;

  Ref<Rigidbody2D> body_;
  float _lastCollideSpeedAtHitPoint = 0;
};

class DraggableObjectFeedback : public DragFeedback {
 public:
  Ref<DraggableRigidbody2D> box;
  Vec2 sfxCollideRandomPitch{1};  // a range; the source keeps the pitch for its later sounds

 private:
  void OnStart() override { Follow(box); }
  void OnCollisionEnter(const Collision2D& collision) override;
};

class DraggableRigidbody2DJointFeedback : public DragFeedback {
 public:
  Ref<DraggableRigidbody2DJoint> draggableObject;

 private:
  void OnStart() override { Follow(draggableObject); }
};

}  // namespace kk
