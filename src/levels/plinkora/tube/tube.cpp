/*
 * Turns a slow downward slide of the finger on the tube into progress of the run animation.
 * OnUpdate reads the pointer every frame: a press that begins inside a trigger zone starts a
 * squeeze, and SqueezeStep then advances, cancels or finishes it. The run track's own time is the
 * only record of progress, so setting its timeScale to 0 keeps what has been squeezed between
 * strokes.
 */
#include "levels/plinkora/tube/tube.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/scene/time.h"

namespace kk::Plinkora::Levels::Lv26 {

KK_CLASS(Level0026, LevelBase, skeleton, animIdle, animRun, animIdleTrack, animRunTrack,
         trackTimeCountAsFinished, delayEndGameOnFinishUsingTube, pressBoneIKControlTransform,
         pressBonePosXByAnimProgress, triggerZones, animTimeScaleByTouchMoveSpeedWorldSpace,
         touchMoveSpeedWorldSpaceCauseBreak, deltaPosYCauseBreak, deltaPosYVibrate, hapticOnUsing,
         hapticOnStart, hapticOnCancel, hapticOnFinish, audioSource, sfxStart, sfxCancel, sfxFinish,
         sfxUsing, sfxUsingVolumeByDeltaMoveSpeed, audioSourceSfxUsing, lerpRatioSfxUsingVolume);

namespace {

void SetPressX(Ref<Object> target, float x) {
  const Vec3 local = target->LocalPosition();
  target->SetLocalPosition(Vec3(x, local.y, local.z));
}

}  // namespace

float Level0026::Progress() const {
  // Without a run track or a positive finishing time there is nothing to divide by, so progress
  // stays at 0.
  if (!_trackRun || trackTimeCountAsFinished <= 0) return 0;
  return _trackRun->trackTime / trackTimeCountAsFinished;
}

void Level0026::OnStart() {
  LevelBase::OnStart();
  _isTouching = false;
  _isFinishedUseTube = false;
  try {
    skeleton->state.SetAnimation(animIdleTrack, animIdle, true);
  } catch (const std::exception& error) {
    log::Error("{}", error.what());
  }
  try {
    skeleton->state.SetAnimation(animRunTrack, animRun, false);
  } catch (const std::exception& error) {
    log::Error("{}", error.what());
  }
  SetPressX(pressBoneIKControlTransform, pressBonePosXByAnimProgress.Evaluate(0));
  _trackRun = skeleton->state.Current(animRunTrack);
  if (_trackRun) _trackRun->timeScale = 0;
}

void Level0026::OnUpdate() {
  LevelBase::OnUpdate();
  if (_isFinishedUseTube) return;

  // Paused time counts as a lifted finger. Clearing _isTouching lets a finger still held when time
  // resumes begin a new squeeze.
  if (!input::PointerHeld() || Time::Scale() == 0) {
    _isTouching = false;
    if (_isUsingTube) CancelUsingTube();
    return;
  }
  const Vec2 world = Camera::Main()->ScreenToWorld(input::PointerPosition());
  const bool inZone = InZone(world);
  // Only the first frame of a press can start a squeeze. Sliding into a zone later, or staying
  // down after a cancel, does nothing until the finger lifts.
  if (_isTouching) {
    if (_isUsingTube) {
      if (inZone) {
        SqueezeStep(world);
      } else {
        CancelUsingTube();
      }
    }
  } else if (inZone && !_isFinishedUseTube) {
    StartUsingTube();
  }
  _isTouching = true;
}

bool Level0026::InZone(Vec2 world) const {
  for (const Ref<Collider2D>& zone : triggerZones) {
    if (zone && zone->OverlapPoint(world)) return true;
  }
  return false;
}

void Level0026::StartUsingTube() {
  _isUsingTube = true;
  if (_trackRun) _trackRun->timeScale = 0;
  const Vec2 world = Camera::Main()->ScreenToWorld(input::PointerPosition());
  _prevTouchWorldPosition = world;
  _lastPositionDescend = world.y;
  _lastPosYVibrateOnUsing = world.y;
  haptics::Play(hapticOnStart);
  audioSource->PlayOneShot(sfxStart);
  audioSourceSfxUsing->volume = 0;
  audioSourceSfxUsing->Play();
}

void Level0026::SqueezeStep(Vec2 world) {
  const float y = world.y;
  const float dt = Time::Delta();
  // Positive means downward: from y 1.0 to 0.98 in 0.02 s is 1 unit a second, under the default
  // limit of 1.5.
  const float speed = dt > 0 ? -(y - _prevTouchWorldPosition.y) / dt : 0;
  // Upward frames leave this mark alone, so small upward moves add up. From a mark of 1.0 and the
  // default slack of 0.25, the squeeze slips above 1.25.
  if (speed > 0) _lastPositionDescend = y;

  if (speed > touchMoveSpeedWorldSpaceCauseBreak ||
      y > _lastPositionDescend + deltaPosYCauseBreak) {
    CancelUsingTube();
  } else {
    if (_trackRun) _trackRun->timeScale = animTimeScaleByTouchMoveSpeedWorldSpace.Evaluate(speed);
    if (_trackRun && _trackRun->trackTime > trackTimeCountAsFinished) {
      FinishUsingTube();
    } else {
      SetPressX(pressBoneIKControlTransform, pressBonePosXByAnimProgress.Evaluate(Progress()));
      // One tick for each stretch of descent: with the default 0.1, a start at 1.0 ticks first
      // below 0.9, and the next stretch is measured from there.
      if (y < _lastPosYVibrateOnUsing - deltaPosYVibrate) {
        haptics::Play(hapticOnUsing);
        _lastPosYVibrateOnUsing = y;
      }
      audioSourceSfxUsing->volume =
          Lerp(audioSourceSfxUsing->volume, sfxUsingVolumeByDeltaMoveSpeed.Evaluate(speed),
               lerpRatioSfxUsingVolume);
    }
  }
  _prevTouchWorldPosition = world;
}

void Level0026::CancelUsingTube() {
  _isUsingTube = false;
  if (_trackRun) _trackRun->timeScale = 0;
  haptics::Play(hapticOnCancel);
  audioSourceSfxUsing->Stop();
  audioSource->PlayOneShot(sfxCancel);
}

void Level0026::FinishUsingTube() {
  // OnUpdate returns early from here on, so lifting the finger can no longer cancel and freeze the
  // track, which plays on at normal speed.
  _isFinishedUseTube = true;
  if (_trackRun) _trackRun->timeScale = 1;
  haptics::Play(hapticOnFinish);
  audioSourceSfxUsing->Stop();
  audioSource->PlayOneShot(sfxFinish);
  EndGameAfter(this, delayEndGameOnFinishUsingTube);
}

}  // namespace kk::Plinkora::Levels::Lv26
