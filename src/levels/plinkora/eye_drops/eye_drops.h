// A duck rocks on its cushion while a hand sweeps a dropper over it: a tap lets one drop fall, and
// each of its two dry eyes wants one.
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics2d/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "levels/plinkora/common/contract.h"
#include "utilities/contact_forwarders.h"

namespace kk::Plinkora::Levels::EyeDrop {

class LevelEyeDrop : public LevelBase {
 public:
  float durationDuckAnimCycle = 3;  // seconds of one rock to and fro
  Ref<Object> duckTransform;
  Curve curveDuckRotateAngle = Curve::Constant(0);  // degrees, over the cycle
  Ref<Object> duckShadowTransform;
  Curve curveDuckShadowScale = Curve::Constant(1);
  Curve curveDuckShadowPositionX = Curve::Constant(0);  // local
  Vec3 _originShadowScale{1};
  float durationHandAnimCycle = 3;  // seconds of one sweep
  Ref<Object> handTransform;
  Ref<Object> tipTransform;                       // where drops appear
  Curve curveHandPositionX = Curve::Constant(0);  // local, over the cycle
  Ref<ForwardTriggerEvent> drop;
  Ref<Rigidbody2D> dropRb;
  Ref<SpriteRenderer> eyeLeft, eyeRight;  // the wet looks; a dry eye's is disabled
  float gravity = 9.8f;                   // unused: the world's gravity pulls the drop
  bool _isDropping = false;
  Ref<AudioSource> audioSource;
  HapticType hapticStartDrop = HapticType::Selection;
  AudioClip sfxStartDrop;
  HapticType hapticDropCollideSuccess = HapticType::Selection;
  AudioClip sfxDropCollideSuccess;
  HapticType hapticDropCollideFail = HapticType::Selection;
  AudioClip sfxDropCollideFail;
  Ref<ParticleSystem> vfxDropSuccess, vfxDropFail;
  Vec3 handPositionOnEnd;
  float handRotationOnEnd = 0;  // degrees
  float durationTweenHandOnEnd = 0.5f;
  Ease easeTweenHandOnEnd = Ease::InOutSine;
  float delayVfxEnd = 1;       // seconds from the second wet eye to the ending
  Ref<ParticleSystem> vfxEnd;  // optional
  float delayEndLevel = 1;     // seconds from the ending to the win
  bool _isCanEndLevel = false;
  float _animTime = 0;  // the hand's own clock, which stops while a drop falls

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void StartDrop();
  void OnDropMeets(Ref<Collider2D> other);
  void PutAway();
  static void PlayAt(Ref<ParticleSystem> vfx, Vec2 where);
  Routine CorEnding();
};

}  // namespace kk::Plinkora::Levels::EyeDrop
