/*
 * Extends dragging with a distance test that decides how a drop ends, and with sound and vibration
 * that follow the movement. The base update moves the object and calls OnDrag, which records a
 * throw velocity and tests the distance; OnDragStop tests again and then sets the collider, body,
 * sound and scale. The sound variant steers targetVolume from OnDrag and lets OnUpdate ease the
 * source towards it.
 */
#include "toolkit/drag_over_distance.h"

#include "core/audio_manager.h"
#include "engine/base/log.h"
#include "engine/haptics/haptics.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "toolkit/distance_check.h"
#include "toolkit/level_ending.h"
#include "toolkit/wait_cache.h"

namespace kk {
namespace {

constexpr float kLiftSeconds = 0.1f, kDropSeconds = 0.15f;
constexpr float vibrationSharpness = 0.1f;
constexpr float vibrationDuration = 0.1f;  // seconds

}  // namespace

// Check is overloaded, so the lambda picks the one without arguments.
KK_CLASS(DragObjectOverDistanceAction, DragObject2D, actionTrue, actionFalse, actionTrueDrag,
         actionFalseDrag, target, originalPosition, checksGreater, checksEqual, distance,
         checkDistance, checkOnEnable, useScale, scaleOnDrag, scaleOnDrop, acOnDrag, acOnDropFalse,
         acOnDropTrue, col, rb, isKinematicOnDrag, isDynamicOnDropTrue, disableColOnDropTrue,
         useThrow, throwMultiplier)
    .Handler("Check", [](DragObjectOverDistanceAction& drag) { drag.Check(); });

void DragObjectOverDistanceAction::OnEnable() {
  // Stored before the check, which measures from here when it is given no object; each enabling
  // sets a new origin.
  originalPosition = object()->Position();
  if (checkOnEnable) Check();
}

bool DragObjectOverDistanceAction::Check(Ref<Object> from, const Event<>& onTrue,
                                         const Event<>& onFalse) const {
  // With the distance test off, the answer is true and neither event fires.
  if (!checkDistance) return true;

  const Vec3 away = object()->Position() - (from ? from->Position() : originalPosition);
  const bool passed = PassesDistance(away, distance, checksGreater, checksEqual);
  (passed ? onTrue : onFalse)();
  return passed;
}

void DragObjectOverDistanceAction::OnDragStart() {
  DragObject2D::OnDragStart();
  AudioManager::PlaySFX(acOnDrag);
  if (col) col->SetEnabled(false);
  if (rb && isKinematicOnDrag) rb->SetKinematic(true);
  PulseTo(scaleOnDrag, kLiftSeconds);
}

void DragObjectOverDistanceAction::OnDrag(Vec3 direction) {
  if (!rb) return;

  // Normalizing drops the pace of the drag, so the throw's speed comes from throwMultiplier alone.
  // Frames without movement keep the last velocity, which lastMousePosition holds despite its
  // name.
  const Vec2 velocity = Vec2(Normalized(direction)) * throwMultiplier;
  if (!Approximately(velocity, Vec2(0))) lastMousePosition = velocity;
  // Until the check first passes, actionFalseDrag fires on each dragged frame; after that the flag
  // ends the checks.
  if (!isTrueDragInvoked) isTrueDragInvoked = Check(target, actionTrueDrag, actionFalseDrag);
}

void DragObjectOverDistanceAction::OnDragStop() {
  DragObject2D::OnDragStop();
  // Runs after the base has cleared dragging and fired onDragStop, and before the steps below,
  // which depend on the result. A failed drop leaves the body kinematic if the drag made it so.
  const bool passed = Check();
  if (col) col->SetEnabled(!(passed && disableColOnDropTrue));
  if (passed) LetGo();
  AudioManager::PlaySFX(passed ? acOnDropTrue : acOnDropFalse);
  PulseTo(scaleOnDrop, kDropSeconds);
}

void DragObjectOverDistanceAction::LetGo() {
  if (!rb || !isDynamicOnDropTrue) return;
  rb->SetKinematic(false);
  if (useThrow) rb->SetVelocity(lastMousePosition);
}

void DragObjectOverDistanceAction::PulseTo(float scale, float seconds) {
  if (!useScale) return;
  // Ends a lift that is still running, so that two tweens do not drive the scale at once.
  tween::Kill(object());
  tween::Scale(object(), scale, seconds);
}

KK_CLASS(DragObjectOverDistanceWithSound, DragObjectOverDistanceAction, audioSource,
         dragVolumeRatio, dragVolumeChangeSpeed, dragVolumeDecaySpeed, dragVolumeMax, dragVolumeMin,
         volumeOnDragDownwardOnly, vibrationStrength, vibrationVolThreshold);

void DragObjectOverDistanceWithSound::OnUpdate() {
  // Runs first because it calls OnDrag, which may raise the volume; the level's end must have the
  // last word.
  DragObjectOverDistanceAction::OnUpdate();
  if (!audioSource) return;

  if (IsLevelEnding()) {
    audioSource->volume = targetVolume = 0;
    audioSource->Stop();
  } else {
    audioSource->volume =
        MoveTowards(audioSource->volume, targetVolume, dragVolumeChangeSpeed * Time::Delta());
  }
}

void DragObjectOverDistanceWithSound::OnDrag(Vec3 direction) {
  DragObjectOverDistanceAction::OnDrag(direction);
  // Uses the squared movement of one frame, so twice the distance gives four times the volume: 0.2
  // with a ratio of 0.1 gives 0.4.
  const float volume = Clamp(SqrLength(direction) / dragVolumeRatio, dragVolumeMin, dragVolumeMax);
  // Upward movement may lower the volume but not raise it. Returning here also leaves the
  // vibration at its last intensity.
  if (volumeOnDragDownwardOnly && direction.y >= 0 && volume > targetVolume) return;

  if (audioSource) FollowVolume(volume);
  vibrationIntensity = volume > vibrationVolThreshold ? vibrationStrength : 0;
  if (Time::Now() > lastVibrationTime + vibrationDuration) {
    lastVibrationTime = Time::Now();
    // The old loop must stop first, or two would pulse together.
    corVibrate.Stop();
    corVibrate = Start(Vibrate());
  }
}

// Up at once, down slowly.
void DragObjectOverDistanceWithSound::FollowVolume(float speedVolume) {
  if (speedVolume > targetVolume) {
    audioSource->volume = targetVolume = speedVolume;
  } else {
    // Only the target falls here; OnUpdate moves the source after it at its own speed, so the
    // slower of the two sets the fade.
    targetVolume = MoveTowards(targetVolume, speedVolume, dragVolumeDecaySpeed * Time::Delta());
  }
}

// Rereads the intensity on each pass, so OnDrag can change or silence it without a restart. The
// loop ends at the first wake after dragging turns false.
Routine DragObjectOverDistanceWithSound::Vibrate() {
  const Wait& w1 = WaitForSecondCache::Get(vibrationDuration);
  while (dragging) {
    if (vibrationIntensity > 0) {
      haptics::PlayContinuous(vibrationIntensity, vibrationSharpness, vibrationDuration);
    }
    co_await w1;
  }
}

void DragObjectOverDistanceWithSound::OnDragStop() {
  DragObjectOverDistanceAction::OnDragStop();
  log::Info("Drag stop");
  // OnUpdate fades the sound out from here, while the pulse still playing is cut off at once.
  targetVolume = 0;
  haptics::StopContinuous();
}

}  // namespace kk
