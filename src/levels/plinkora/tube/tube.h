// A tube of cream, squeezed flat from its crimped end: press on the tube and slide the finger
// down slowly. Too fast, or back up, and the squeeze slips; lifting the finger keeps what has been
// squeezed. Once it is squeezed far enough, the rest of the cream comes out by itself.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/physics2d/collider.h"
#include "levels/plinkora/common/contract.h"

namespace kk::Plinkora::Levels::Lv26 {

class Level0026 : public LevelBase {
 public:
  Ref<Skeleton> skeleton;
  std::string animIdle = "idle";
  std::string animRun = "run";
  int animIdleTrack = 0;
  int animRunTrack = 1;
  TrackEntryHandle _trackRun;
  float trackTimeCountAsFinished = 1;  // run-track seconds
  float delayEndGameOnFinishUsingTube = 1;
  Ref<Object> pressBoneIKControlTransform;
  Curve pressBonePosXByAnimProgress = Curve::Constant(0);  // local x by run time / finishing time
  std::vector<Ref<Collider2D>> triggerZones;
  bool _isTouching = false, _isUsingTube = false, _isFinishedUseTube = false;
  Vec2 _prevTouchWorldPosition;
  float _lastPositionDescend = 0;  // the finger's y in the last frame it moved down
  Curve animTimeScaleByTouchMoveSpeedWorldSpace = Curve::Linear(0, 0, 1, 1);
  float touchMoveSpeedWorldSpaceCauseBreak = 1.5f;  // world units a second, downward
  float deltaPosYCauseBreak = 0.25f;
  float deltaPosYVibrate = 0.1f;
  HapticType hapticOnUsing = HapticType::LightImpact;
  HapticType hapticOnStart = HapticType::LightImpact;
  HapticType hapticOnCancel = HapticType::LightImpact;
  HapticType hapticOnFinish = HapticType::LightImpact;
  float _lastPosYVibrateOnUsing = 0;
  Ref<AudioSource> audioSource;
  AudioClip sfxStart, sfxCancel, sfxFinish;
  AudioClip sfxUsing;  // kept for the designer; the loop source holds the clip that plays
  Curve sfxUsingVolumeByDeltaMoveSpeed = Curve::Linear(0, 0, 1, 1);
  Ref<AudioSource> audioSourceSfxUsing;
  float lerpRatioSfxUsingVolume = 0.1f;

  void StartUsingTube();
  void CancelUsingTube();
  void FinishUsingTube();

  // The run track's time over the time that counts as squeezed out.
  float Progress() const;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SqueezeStep(Vec2 world);
  bool InZone(Vec2 world) const;
};

}  // namespace kk::Plinkora::Levels::Lv26
