// A vacuum's nozzle on a hose, dragged over a floor strewn with bits. Bits near the mouth tremble,
// bits under it are drawn in, some catching in the mouth for a while first, and each one that goes
// in runs along the hose as a bulge. The floor is clean once the last is in and the nozzle let go.
#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/path/path_creator.h"
#include "levels/plinkora/common/contract.h"
#include "utilities/contact_forwarders.h"
#include "utilities/draggable_object.h"
#include "utilities/loop_animations.h"
#include "utilities/loop_effects.h"

namespace kk::Plinkora::Levels::Lv19 {

class Trash;

class Vacuum : public Component {
 public:
  Ref<DraggableObject> Draggable;
  float maxVibrateDistance = 1;  // maps to 1 on the tremble curve
  Curve vibrateAmpOverDistance;  // a bit's tremble over its distance to the mouth
  float suckDistance = 0.5f;
  Ref<LoopVibrateHaptic> loopVibrateHaptic;  // on while a bit is caught
  Ref<AudioSource> audioSourceVacuum;        // the motor, while the nozzle is held
  Ref<AudioSource> audioSourceStuck;
  Vec2 sfxStuckRandomPitchRange{0.9f, 1.1f};
  std::vector<AudioClip> audioStuck;
  Ref<ForwardTriggerEvent> zoneTriggerSuck;     // at the mouth
  Ref<ForwardTriggerEvent> zoneTriggerVibrate;  // around it
  float offsetPositionYVacuumTipCenter = 0;     // of the mouth's middle line, local
  float vacuumTipWidth = 0;                     // of the mouth, along local x
  Vec2 rotateAnchor{0, -1};                     // the nozzle points away from it

  bool IsUsing() const { return _isUsing; }
  bool IsCanSuck() const { return _isUsing && _stuckedTrashes.empty(); }
  Vec3 TipPosition() const;
  const std::vector<Ref<Trash>>& StuckTrashes() const { return _stuckedTrashes; }

  void SetUp();
  void CauseStuck(Ref<Trash> trash);
  void ReleaseStuck(Ref<Trash> trash);

 protected:
  void OnUpdate() override;

 private:
  void OnStartDrag();
  void OnEndDrag();
  void OnSuckStay(Ref<Collider2D> other);
  void OnVibrateEnter(Ref<Collider2D> other);
  void OnVibrateExit(Ref<Collider2D> other);
  void ShowVibrateZone();

  bool _isUsing = false;
  std::vector<Ref<Trash>> _stuckedTrashes;
};

class Trash : public Component {
 public:
  enum class State { Idle, Vibrate, Sucking, Sucked };

  Ref<Collider2D> trashCollider;
  Ref<LoopAnimVibratePosition> animVibrate;
  Curve easeSuckPosition;  // of the way to the mouth, over the approach
  Curve easeSuckScale;     // over the last phase
  float speedSucked = 10;  // units a second
  float durationEndSucked = 0.1f;
  float stuckDuration = -1;  // seconds caught in the mouth; none at 0 or less
  float progressStuck = 0.9f;
  HapticType hapticOnSucked = HapticType::Selection;
  AudioClip sfxSucked;
  Ref<SpriteRenderer> spriteRenderer;
  Sprite sprite;
  float sizePinchInPipe = 0.2f;  // of the bulge it sends along the hose

  State CurrentState() const { return _currentState; }

  void SetUp(Ref<Vacuum> vacuum, std::function<void(Ref<Trash>)> onSucked);
  void StartVibrate();
  void EndVibrate();
  void StartSucked(Vec3 localPositionSuck);
  void Sucked();

 protected:
  void OnUpdate() override;

 private:
  Routine Suck();
  Vec3 TipPoint() const;
  void Approach(Vec3 start, float progress);

  State _currentState = State::Idle;
  std::function<void(Ref<Trash>)> _onSucked;
  Ref<Vacuum> _vacuum;
  Vec3 _localPositionSuck;
};

// The hose keeps its curves as its nozzle end moves, stretched along the line between its ends.
class VacuumPipe : public Component {
 public:
  Ref<Object> connectPointToVacuum, connectPointToTrashbin;
  Ref<PathCreator> pathCreator;
  Ref<RoadMeshCreator> pipeMeshCreator;
  float distanceChangeVacuumPosToUpdateMesh = 0.1f;
  Curve mappingLengthScaleToPointInfoXScale = Curve::Linear(0, 0, 2, 2);  // over stretch

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Vec3 _prevVacuumConnectPoint;
  float _originLengthVacuumToTrashbin = 0;
  std::vector<Vec2> _pointsInfo;  // x: off the line, left positive; y: share of the way along
};

class Level0019 : public LevelBase {
 public:
  Ref<Vacuum> vacuum;
  Ref<AudioSource> audioSource;
  Ref<ParticleSystem> vfxCleanSparkling;
  Ref<Object> prefabPinchInPipe;
  float durationPinchInPipeMove = 1;  // seconds along the hose
  Curve pinchSizeCurve = Curve::Linear(0, 1, 1, 0);
  Ref<PathCreator> path;

  std::vector<Ref<Trash>> _trashes;  // not yet in

 protected:
  void OnStart() override;

 private:
  void OnTrashSucked(Ref<Trash> trash);
  Routine PinchInPipe(float size);
  Routine EndLevel();
};

}  // namespace kk::Plinkora::Levels::Lv19
