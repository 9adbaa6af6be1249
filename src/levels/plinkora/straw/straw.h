// A hand sways a straw over a sealed cup. A tap stabs: near enough the middle of the lid, the
// straw goes through and down into the drink; elsewhere it skids off, and the next stab is
// forgiven a little more.
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "levels/plinkora/common/contract.h"

namespace kk::Plinkora::Levels::PierceCup {

class LevelPierceCup : public LevelBase {
 public:
  float durationHandAnimCycle = 3;  // seconds
  Ref<Object> handTransform;
  Ref<SpriteRenderer> fxFlare;
  // The sway, over one cycle: the hand's local x and y, and its angle.
  Curve curveHandPositionX = Curve::Constant(0);
  Curve curveHandPositionY = Curve::Constant(0);
  Curve curveHandRotateAngle = Curve::Constant(0);
  Curve curveMapTopPosRadiusToSizeFxFlare = Curve::Linear(0, 1, 1, 0);  // over |tip x|
  Ref<Object> tipTransform;
  float defaultLerpHandPositionAndRotation = 1;  // of the way to the sway's pose, each frame

  Ref<Object> cup;
  float cupShakeDuration = 0.1f, cupShakeStrength = 0.1f;
  int cupShakeVibrato = 10;
  Ref<Object> lidNormal, lidBroken, lidCenter;
  Vec2 lidInteractableRadius{4, 1};  // the lid's half width, and the scale of its height
  Curve curveLidInteractable = Curve::Constant(0);  // its height over x / half width

  Ref<Object> tipContainer;  // carries the hand by the tip while it stabs
  float durationPrepare = 0.5f;
  Ease easePrepare = Ease::OutQuad;
  float distancePrepare = 0.5f;
  float speedPierce = 7;  // units a second
  Ease easePierce = Ease::InQuad;
  float durationStrawSlide = 1;
  Curve animStawSlidePosX = Curve::Linear(0, 0, 1, 1);  // away from the middle
  Curve animStawSlidePosY = Curve::Linear(0, 0, 1, 1);
  Curve animStawSlideAddedRotateAngle = Curve::Linear(0, 0, 1, 1);
  float delayReturnOrigin = 1;
  float durationReturnOrigin = 0.5f;
  float lerpReturnOrigin = 0.5f;
  float durationAlignRotate = 0.5f;
  float durationPierceToBottom = 0.5f;
  Ease easePierceToBottom = Ease::OutQuad;
  Vec3 positionTipAtBottom{0, -5, 0};
  float initSuccessClampRadius = 0.1f;
  float addedSuccessClampRadiusEachPierce = 0.05f;

  Ref<AudioSource> audioSource;
  HapticType hapticStartPrepare = HapticType::Selection;
  AudioClip sfxStartPrepare;
  Ref<ParticleSystem> vfxAlignPierceSuccess;
  AudioClip sfxAlignPierceSuccess;
  AudioClip sfxStartPierce;
  HapticType hapticPierceCollideSuccess = HapticType::Selection;
  AudioClip sfxPierceCollideSuccess;
  Ref<ParticleSystem> vfxPierceSuccess;
  HapticType hapticPierceCollideFail = HapticType::Selection;
  AudioClip sfxPierceCollideFail;
  Ref<ParticleSystem> vfxPierceFail;
  float delayEndLevel = 1;
  Event<> onPierced;  // when the straw is through the lid, so that a payoff need not wait

  bool _isCanPierce = false;  // a tap stabs
  bool _isPiercing = false;   // a stab is under way, and the sway is held
  float _lerpHandPositionAndRotation = 0;
  int _countPierce = 0;  // stabs so far, the present one too

  // The stab succeeds when the carrier is this close to the middle, in x.
  float SuccessRadius() const;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Routine Pierce();
  Routine Hit();
  Routine Miss();
  void ShakeCup();
  void PlayAt(Ref<ParticleSystem> vfx) const;

  Tween _tweenCupShake;
};

}  // namespace kk::Plinkora::Levels::PierceCup
