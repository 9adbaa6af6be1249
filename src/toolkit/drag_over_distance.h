#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics2d/collider.h"
#include "toolkit/drag_object.h"

namespace kk {

// A drag whose drop passes or fails by the distance from a target, or else from where the object
// was when this was enabled. A passed drop may throw the body. Every reference is optional.
class DragObjectOverDistanceAction : public DragObject2D {
 public:
  Event<> actionTrue, actionFalse;
  // Raised in every frame of a drag, given `rb`, until the test has passed once.
  Event<> actionTrueDrag, actionFalseDrag;
  Ref<Object> target;
  Vec3 originalPosition;
  bool checksGreater = true, checksEqual = true;  // see PassesDistance
  float distance = 1;
  bool checkDistance = true;  // When false, every test passes and raises nothing.
  bool checkOnEnable = true;
  bool useScale = true;
  float scaleOnDrag = 1.1f, scaleOnDrop = 1;
  std::vector<AudioClip> acOnDrag, acOnDropFalse, acOnDropTrue;
  Ref<Collider2D> col;  // off during a drag
  Ref<Rigidbody2D> rb;
  bool isKinematicOnDrag = true;
  bool isDynamicOnDropTrue = true;
  bool disableColOnDropTrue = true;
  bool useThrow = true;
  float throwMultiplier = 2;  // world units a second

  bool Check() { return Check(target, actionTrue, actionFalse); }
  bool Check(Ref<Object> from, const Event<>& onTrue, const Event<>& onFalse) const;

  void OnDragStart() override;
  void OnDrag(Vec3 direction) override;
  void OnDragStop() override;

 protected:
  void OnEnable() override;

 private:
  void LetGo();
  void PulseTo(float scale, float seconds);

  bool isTrueDragInvoked = false;
  Vec2 lastMousePosition;  // the throw's velocity, along the last movement
};

// Adds a drag sound and a vibration that follow the speed. The scene keeps the source looping.
class DragObjectOverDistanceWithSound : public DragObjectOverDistanceAction {
 public:
  Ref<AudioSource> audioSource;
  float dragVolumeRatio = 0.001f;   // the squared distance in a frame that gives volume 1
  float dragVolumeChangeSpeed = 2;  // per second, of the source toward its target volume
  float dragVolumeDecaySpeed = 2;   // per second, of the target volume as the drag slows
  float dragVolumeMax = 1, dragVolumeMin = 0;
  bool volumeOnDragDownwardOnly = false;
  float vibrationStrength = 0.1f;
  float vibrationVolThreshold = 0.001f;

  void OnDrag(Vec3 direction) override;
  void OnDragStop() override;

 protected:
  void OnUpdate() override;

 private:
  void FollowVolume(float speedVolume);
  Routine Vibrate();

  float vibrationIntensity = 0.1f;
  float lastVibrationTime = 0;
  float targetVolume = 0;
  RoutineHandle corVibrate;
};

}  // namespace kk
