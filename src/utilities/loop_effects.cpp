/*
 * Runs two endless routines, one that replays a sound and one that renews a haptic stretch, and
 * two jobs for each frame: setting a volume from the pointer's speed and placing the ends of a
 * line. The routines start when their component is enabled and stop when it is disabled.
 */
#include "utilities/loop_effects.h"

#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/scene/screen.h"
#include "utilities/gizmos.h"

namespace kk {

KK_CLASS(LoopSound, Component, clip, interval, audioSource);
KK_CLASS(LoopVibrateHaptic, Component, intensity, sharpness, duration);
KK_CLASS(AdjustVolumeByTouchSpeed, Component, audioSource, affectArea, speedMultiplier,
         volumeMapCurve, lerpVolume);
KK_CLASS(AnchoredJoint2dLineRenderer, Component, joint, lineRenderer, offsetMainBody,
         offsetConnectedBody);

Routine LoopSound::Repeat() {
  // When a scene loads, the source may be enabled after this.
  co_await Until([this] { return audioSource->IsRunning(); });
  while (true) {
    if (!clip) Fail("there is no clip to repeat");
    audioSource->PlayOneShot(clip);
    // The wait counts the clip's own length, so a clip of 2 seconds with an interval of 1 starts
    // every 3 seconds.
    co_await Seconds(interval + clip->length);
  }
}

Routine LoopVibrateHaptic::Repeat() {
  while (true) {
    haptics::PlayContinuous(intensity, sharpness, duration);
    co_await Seconds(duration);
  }
}

// Stopping the routine just prevents the next stretch; the one under way has to be ended as well.
void LoopVibrateHaptic::OnDisable() {
  vibrationCoroutine.Stop();
  haptics::StopContinuous();
}

void AdjustVolumeByTouchSpeed::OnUpdate() {
  // In the frame in which a pause ends, the scale is back but no time has passed yet.
  if (Time::Scale() == 0 || Time::Delta() == 0) {
    // Returning here also keeps MeasureSpeed() from dividing by a frame time of zero.
    totalSpeed = audioSource->volume = 0;
    return;
  }
  totalSpeed = MeasureSpeed();
  const float volume = volumeMapCurve.Evaluate(totalSpeed * speedMultiplier);
  audioSource->volume = Lerp(audioSource->volume, volume, lerpVolume);
}

float AdjustVolumeByTouchSpeed::MeasureSpeed() {
  if (!input::PointerHeld()) return 0;
  // Stored before the early return below, so that a press or a move outside the area still renews
  // it and the next frame doesn't measure from a stale point.
  const Vec2 previous = std::exchange(previousMousePosition, input::PointerPosition());
  if (input::PointerPressed() || !affectArea.Contains(Vec2(PointerWorldPosition()))) return 0;
  // Moving 54 pixels on a screen 1080 wide within 0.02 seconds gives 0.05 / 0.02 = 2.5.
  return Distance(previous, input::PointerPosition()) / Screen::Width() / Time::Delta();
}

void AdjustVolumeByTouchSpeed::OnDrawGuides() {
  GizmoUtility::DrawRect(affectArea, colors::kGreen);
}

void AnchoredJoint2dLineRenderer::OnUpdate() {
  lineRenderer->positions = {joint->connectedBody->object()->Position() + offsetConnectedBody,
                             joint->object()->Position() + offsetMainBody};
}

void AnchoredJoint2dLineRenderer::OnDisable() {
  if (lineRenderer) lineRenderer->SetEnabled(false);
}

}  // namespace kk
