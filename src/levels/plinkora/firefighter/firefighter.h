// Fires burn in a yard and the cat stands in one of them. Holding a finger down runs a pump whose
// jet lands under the finger: fires under it shrink and go out, and grow back while it is
// elsewhere. The cat's own fire cannot be put out until the cat is carried clear of every fire; set
// down near another, it runs back to where it stood.
#pragma once

#include <functional>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "levels/plinkora/common/contract.h"
#include "utilities/contact_forwarders.h"
#include "utilities/draggable_object.h"
#include "utilities/loop_effects.h"
#include "utilities/modifiers.h"

namespace kk::Plinkora::Levels::Firefighter {

class Fire : public Component {
 public:
  float growSpeed = 1;                                 // scale regained a second
  float sizeCauseExtinguish = 0.1f;                    // at or below this scale it goes out
  BoolModifierWithRegisteredSource isBlockTakedWater;  // while true, water does nothing
  float _originSize = 0;                               // the most it grows back to
  std::function<void(Ref<Fire>)> _onExtinguish;

  void SetUp(std::function<void(Ref<Fire>)> onExtinguish);
  void TakeWater(float amount);

 protected:
  void OnUpdate() override;
};

class WaterPump : public Component {
 public:
  float waterAmountPerSec = 2;          // scale taken from a fire a second under the jet
  float lerpSpeedPumpTargetPos = 0.1f;  // of the way to the goal, at 50 frames a second
  Ref<ForwardTriggerEvent> targetTriggerForwarder;  // where the jet lands
  float delayAffectWater = 1;  // seconds after the press before the jet does anything
  float _timeStartPump = 0;
  Ref<ParticleSystem> vfxFountain;
  Vec2 _defaultTargetPos;
  Curve _mappingTargetPosXToPumpPosX = Curve::Linear(0, 0, 1, 1);
  Curve _mappingTargetPosYToPumpPosY = Curve::Linear(0, 0, 1, 1);
  Curve _mappingPumpToTargetAngleToPumpRotateAngle = Curve::Linear(0, 0, 360, 360);
  Curve _mappingTargetPosYToFountainRotationX = Curve::Linear(0, 0, 360, 360);
  BoolModifierWithRegisteredSource isBlockPump;
  bool _isPumping = false;
  Ref<AudioSource> audioSource;
  HapticType hapticStartPump = HapticType::Selection;
  Ref<LoopVibrateHaptic> loopVibrateHaptic;
  Ref<Object> character;
  AudioClip sfxPumpToCharacter;
  Event<> onPumpingToCharacter;  // each physics step in which the jet is on the cat
  // Looks only: the stream from the nozzle, stretched to reach the landing point along its local
  // up, and the splash where it lands. Both show while pumping.
  Ref<Object> jetStream;
  Ref<ParticleSystem> vfxSplash;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void StartPump();
  void StopPump();
  void OnTargetEnter(Ref<Collider2D> other);
  void OnTargetStay(Ref<Collider2D> other);
  bool IsCharacter(Ref<Collider2D> other) const;
  void ShowJet();
};

class LevelFirefighter : public LevelBase {
 public:
  Ref<AudioSource> audioSource;
  Ref<WaterPump> waterPump;
  Ref<DraggableObject> character;
  float extrudeRadiusCanPlaceCharacter = 0.5f;  // beyond a fire's scale, counts as next to it
  float durationTweenCharacterReturn = 0.5f;
  Ease easeTweenCharacterReturn = Ease::OutQuad;
  Vec3 _originCharacterPos;
  Tween _tweenCharacterReturn;
  float characterWiggleAngle = 1;  // degrees
  float characterWiggleFreq = 1;   // radians a second
  float characterWiggleDecay = 1;  // a second
  float _timeStartCharacterWiggle = -99;
  AudioClip sfxStartDragCharacter, sfxEndDragCharacterSuccess, sfxEndDragCharacterFail;
  HapticType hapticStartDragCharacter = HapticType::MediumImpact;
  HapticType hapticEndDragCharacter = HapticType::MediumImpact;
  float characterShakeAmp = 1;  // added to the position each frame
  float characterShakeFreq = 1;
  float characterShakeDecay = 1;
  Vec2 _characterShakeOffset;
  float _lastTimePumpToCharacter = -99;
  Ref<Fire> lastFire;             // the one the cat stands in
  std::vector<Ref<Fire>> _fires;  // still burning
  AudioClip sfxFireExtinguish;
  HapticType hapticFireExtinguish = HapticType::MediumImpact;
  std::vector<Ref<Object>> smokes;
  Vec2 randomDelayTweenSmoke{0, 1};
  float distanceTweenSmoke = 5;
  float durationTweenSmoke = 1;
  Ease easeTweenSmoke = Ease::InQuad;
  float delayEndLevel = 1;

  // Whether the cat at `where` counts as next to the fire.
  bool IsNear(Ref<const Fire> fire, Vec2 where) const;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnStartDrag();
  void OnEndDrag();
  void OnPumpingToCharacter();
  void OnFireExtinguish(Ref<Fire> fire);
  void DrawShakeOffset();
};

}  // namespace kk::Plinkora::Levels::Firefighter
