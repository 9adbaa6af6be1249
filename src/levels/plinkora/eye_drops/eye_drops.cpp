/*
 * Runs a rocking duck, a sweeping hand and one reusable drop. OnUpdate poses the duck from scene
 * time and the hand from its own clock until a press calls StartDrop; physics then carries the
 * drop until OnDropMeets puts it away and scores it. Progress lives in the enabled flags of the
 * two eye renderers, and once both are on, _isCanEndLevel freezes play and CorEnding finishes the
 * level.
 */
#include "levels/plinkora/eye_drops/eye_drops.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/scene/time.h"

namespace kk::Plinkora::Levels::EyeDrop {

KK_CLASS(LevelEyeDrop, LevelBase, durationDuckAnimCycle, duckTransform, curveDuckRotateAngle,
         duckShadowTransform, curveDuckShadowScale, curveDuckShadowPositionX, durationHandAnimCycle,
         handTransform, tipTransform, curveHandPositionX, drop, dropRb, eyeLeft, eyeRight, gravity,
         audioSource, hapticStartDrop, sfxStartDrop, hapticDropCollideSuccess,
         sfxDropCollideSuccess, hapticDropCollideFail, sfxDropCollideFail, vfxDropSuccess,
         vfxDropFail, handPositionOnEnd, handRotationOnEnd, durationTweenHandOnEnd,
         easeTweenHandOnEnd, delayVfxEnd, vfxEnd, delayEndLevel);

namespace {

// Where in its cycle a clock is, from 0 to 1.
float Phase(float time, float cycle) {
  // Keeps only the fraction: 7 s in a 3 s cycle gives 2.33 - 2 = 0.33. The cycle must not be 0.
  return std::clamp(time / cycle - std::floor(time / cycle), 0.f, 1.f);
}

}  // namespace

void LevelEyeDrop::OnStart() {
  LevelBase::OnStart();
  drop->onTriggerEnter.Add(this, &LevelEyeDrop::OnDropMeets);
  PutAway();
  _animTime = 0;
  // The curve multiplies this stored scale each frame; multiplying the current one would compound.
  _originShadowScale = duckShadowTransform->LocalScale();
  _isCanEndLevel = false;
}

void LevelEyeDrop::OnUpdate() {
  LevelBase::OnUpdate();
  if (_isCanEndLevel) return;

  const float duck = Phase(Time::Now(), durationDuckAnimCycle);
  duckTransform->SetLocalAngle(curveDuckRotateAngle.Evaluate(duck));
  duckShadowTransform->SetLocalScale(_originShadowScale * curveDuckShadowScale.Evaluate(duck));
  Vec3 shadow = duckShadowTransform->LocalPosition();
  shadow.x = curveDuckShadowPositionX.Evaluate(duck);
  duckShadowTransform->SetLocalPosition(shadow);

  if (_isDropping) return;
  if (input::PointerPressed()) return StartDrop();
  _animTime += Time::Delta();
  Vec3 hand = handTransform->LocalPosition();
  hand.x = curveHandPositionX.Evaluate(Phase(_animTime, durationHandAnimCycle));
  handTransform->SetLocalPosition(hand);
}

void LevelEyeDrop::StartDrop() {
  // Placed before it is activated, so it does not appear where the last one ended.
  drop->object()->SetPosition(tipTransform->Position());
  drop->object()->SetActive(true);
  dropRb->simulated = true;
  // The body is reused, so the speed of the last fall has to be cleared.
  dropRb->SetVelocity({0, 0});
  _isDropping = true;
  audioSource->PlayOneShot(sfxStartDrop);
  haptics::Play(hapticStartDrop);
}

void LevelEyeDrop::PutAway() {
  _isDropping = false;
  drop->object()->SetActive(false);
  dropRb->simulated = false;
}

void LevelEyeDrop::PlayAt(Ref<ParticleSystem> vfx, Vec2 where) {
  if (!vfx) return;
  vfx->object()->SetPosition(where);
  vfx->Play();
}

// Only meeting a collider ends a fall, so something must lie below to catch a miss, or taps stay
// ignored. PutAway clears _isDropping, so a drop touching two colliders counts once.
void LevelEyeDrop::OnDropMeets(Ref<Collider2D> other) {
  if (!_isDropping) return;
  const Ref<Object> met = other->object();
  Ref<SpriteRenderer> wetted;
  for (const Ref<SpriteRenderer> eye : {eyeLeft, eyeRight}) {
    // An eye that is already wet does not match, so a second drop on it is a miss.
    if (met == eye->object() && !eye->Enabled()) {
      wetted = eye;
      break;
    }
  }
  PutAway();

  if (!wetted) {
    PlayAt(vfxDropFail, met->Position2D());
    haptics::Play(hapticDropCollideFail);
    audioSource->PlayOneShot(sfxDropCollideFail);
    return;
  }
  wetted->SetEnabled(true);
  PlayAt(vfxDropSuccess, met->Position2D());
  haptics::Play(hapticDropCollideSuccess);
  audioSource->PlayOneShot(sfxDropCollideSuccess);
  if (eyeLeft->Enabled() && eyeRight->Enabled()) {
    _isCanEndLevel = true;
    Start(CorEnding());
  }
}

Routine LevelEyeDrop::CorEnding() {
  co_await Seconds(delayVfxEnd);
  if (vfxEnd) vfxEnd->Play();
  // Neither tween is awaited, so delayEndLevel has to outlast them: by default 1 s against 0.5 s.
  tween::Move(handTransform, handPositionOnEnd, durationTweenHandOnEnd).Ease(easeTweenHandOnEnd);
  tween::RotateZ(handTransform, handRotationOnEnd, durationTweenHandOnEnd).Ease(easeTweenHandOnEnd);
  co_await Seconds(delayEndLevel);
  EndGame();
}

}  // namespace kk::Plinkora::Levels::EyeDrop
