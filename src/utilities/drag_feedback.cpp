/*
 * Plays sounds and haptics for the start and end of a drag and for collisions during play. Speeds
 * are turned into volumes by curves, and PlaySound stays silent without an audio source while the
 * haptics still run.
 */
#include "utilities/drag_feedback.h"

#include "engine/base/random.h"
#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(DragFeedback, Component, audioSource, sfxStartDrag, sfxStartDragVolumeScale, sfxEndDrag,
         sfxEndDragVolumeBySpeed, hapticStartDrag, hapticEndDrag, sfxCollide,
         collideSpeedStartTriggerHaptics, hapticCollides, collideSpeedToVolumeMul);
KK_CLASS(DraggableObjectFeedback, DragFeedback, box, sfxCollideRandomPitch);
KK_CLASS(DraggableRigidbody2DJointFeedback, DragFeedback, draggableObject);

void DragFeedback::PlayStart() {
  PlaySound(sfxStartDrag, sfxStartDragVolumeScale);
  haptics::Play(hapticStartDrag);
}

void DragFeedback::PlayEnd() {
  // The volume depends on the body's speed at this moment, so call this once the release velocity
  // is set.
  PlaySound(sfxEndDrag, sfxEndDragVolumeBySpeed.Evaluate(Length(body_->Velocity())));
  haptics::Play(hapticEndDrag);
}

void DragFeedback::OnCollisionEnter(const Collision2D& collision) {
  const Vec2 own = Get<Rigidbody2D>()->PointVelocity(collision.points.at(0));
  _lastCollideSpeedAtHitPoint = Length(collision.relativeVelocity + own);
  PlaySound(sfxCollide, collideSpeedToVolumeMul.Evaluate(_lastCollideSpeedAtHitPoint));

  // Searches from the last threshold down, so they should ascend and `hapticCollides` needs an
  // entry for each. With thresholds 2, 5 and 9, a speed of 6 plays entry 1; a speed equal to a
  // threshold does not pass it.
  for (size_t i = collideSpeedStartTriggerHaptics.size(); i-- > 0;) {
    if (_lastCollideSpeedAtHitPoint > collideSpeedStartTriggerHaptics[i]) {
      return haptics::Play(hapticCollides.at(i));
    }
  }
}

void DragFeedback::PlaySound(const AudioClip& clip, float volume) const {
  if (audioSource) audioSource->PlayOneShot(clip, volume);
}

void DraggableObjectFeedback::OnCollisionEnter(const Collision2D& collision) {
  if (audioSource) {
    // The pitch has to be set before the base class plays the sound.
    audioSource->pitch = Random().Range(sfxCollideRandomPitch.x, sfxCollideRandomPitch.y);
  }
  DragFeedback::OnCollisionEnter(collision);
}

}  // namespace kk
