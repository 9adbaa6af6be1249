/*
 * Sways the hand along three curves until a tap, then hands control to a coroutine that stabs. The
 * stab moves a carrier placed at the tip, with the hand as its child, and splits into a hit, which
 * breaks the lid and ends the level, or a miss, which skids and gives the hand back to the sway.
 * Two flags keep these apart: one holds the sway during a stab, the other lets a tap start one,
 * and after a miss the sway resumes before taps do.
 */
#include "levels/plinkora/straw/straw.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/scene/time.h"

namespace kk::Plinkora::Levels::PierceCup {

KK_CLASS(LevelPierceCup, LevelBase, durationHandAnimCycle, handTransform, fxFlare,
         curveHandPositionX, curveHandPositionY, curveHandRotateAngle,
         curveMapTopPosRadiusToSizeFxFlare, tipTransform, defaultLerpHandPositionAndRotation, cup,
         cupShakeDuration, cupShakeStrength, cupShakeVibrato, lidNormal, lidBroken, lidCenter,
         lidInteractableRadius, curveLidInteractable, tipContainer, durationPrepare, easePrepare,
         distancePrepare, speedPierce, easePierce, durationStrawSlide, animStawSlidePosX,
         animStawSlidePosY, animStawSlideAddedRotateAngle, delayReturnOrigin, durationReturnOrigin,
         lerpReturnOrigin, durationAlignRotate, durationPierceToBottom, easePierceToBottom,
         positionTipAtBottom, initSuccessClampRadius, addedSuccessClampRadiusEachPierce,
         audioSource, hapticStartPrepare, sfxStartPrepare, vfxAlignPierceSuccess,
         sfxAlignPierceSuccess, sfxStartPierce, hapticPierceCollideSuccess, sfxPierceCollideSuccess,
         vfxPierceSuccess, hapticPierceCollideFail, sfxPierceCollideFail, vfxPierceFail,
         delayEndLevel, onPierced);

// The count is raised before the stab starts, so even the first gets one share of the bonus: 0.1 +
// 0.05 = 0.15 with the defaults, and 0.25 on the third.
float LevelPierceCup::SuccessRadius() const {
  return initSuccessClampRadius +
         addedSuccessClampRadiusEachPierce * static_cast<float>(_countPierce);
}

void LevelPierceCup::OnStart() {
  LevelBase::OnStart();
  _isCanPierce = true;
  _isPiercing = false;
  _lerpHandPositionAndRotation = defaultLerpHandPositionAndRotation;
  _countPierce = 0;
}

void LevelPierceCup::OnUpdate() {
  LevelBase::OnUpdate();
  if (_isPiercing) return;

  // With a cycle of 3 s, a clock of 7.5 s leaves 1.5 s, which is phase 0.5. The clock runs on
  // during a stab, so the sway resumes at a later phase, not where it stopped.
  const float phase = Clamp01(Repeat(Time::Now(), durationHandAnimCycle) / durationHandAnimCycle);
  const Vec3 local = handTransform->LocalPosition();
  const Vec2 pose(curveHandPositionX.Evaluate(phase), curveHandPositionY.Evaluate(phase));
  // A factor of 1 puts the hand right on the curve; 0.5 closes half of the remaining gap each
  // frame.
  handTransform->SetLocalPosition(
      Vec3(LerpUnclamped(Vec2(local), pose, _lerpHandPositionAndRotation), local.z));
  handTransform->SetLocalRotation(Slerp(handTransform->LocalRotation(),
                                        RotationZ(curveHandRotateAngle.Evaluate(phase)),
                                        _lerpHandPositionAndRotation));
  fxFlare->object()->SetLocalScale(
      curveMapTopPosRadiusToSizeFxFlare.Evaluate(std::abs(tipTransform->Position().x)));

  // A time scale of zero means the game is paused, and a press then must not stab.
  if (_isCanPierce && Time::Scale() > 0 && input::PointerPressed()) {
    ++_countPierce;
    Start(Pierce());
  }
}

Routine LevelPierceCup::Pierce() {
  // Both flags change before the first wait, so no later frame can start a second stab or sway the
  // hand during this one.
  _isCanPierce = false;
  _isPiercing = true;
  audioSource->PlayOneShot(sfxStartPrepare);
  haptics::Play(hapticStartPrepare);

  // From here the straw turns about its tip, and the hand goes with it.
  tipContainer->SetPosition(tipTransform->Position());
  tipContainer->SetRotation(tipTransform->Rotation());
  // Attached only once the carrier stands at the tip; attached sooner, the hand would be dragged
  // along by that jump.
  handTransform->SetParent(tipContainer);

  tween::Scale(fxFlare->object(), 0, durationPrepare).Ease(Ease::InBack);
  co_await tween::MoveY(tipContainer, tipContainer->Position().y + distancePrepare, durationPrepare)
      .Ease(easePrepare);

  // The wind-up changes only y, so x is still what it was at the tap and the timing of the tap
  // decides the outcome.
  if (std::abs(tipContainer->Position().x) < SuccessRadius()) {
    co_await Hit();
  } else {
    co_await Miss();
  }
}

Routine LevelPierceCup::Hit() {
  if (vfxAlignPierceSuccess) vfxAlignPierceSuccess->Play();
  audioSource->PlayOneShot(sfxAlignPierceSuccess);
  co_await tween::RotateZ(tipContainer, 0, durationAlignRotate).Ease(Ease::OutQuad);

  audioSource->PlayOneShot(sfxStartPierce);
  const Vec3 onLid(
      0, lidCenter->Position().y + curveLidInteractable.Evaluate(0) * lidInteractableRadius.y, 0);
  // Dividing by the speed keeps the stab equally fast on average from any height: 3.5 units at
  // speed 7 take 0.5 s.
  const float distance = Length(onLid - tipContainer->Position());
  co_await tween::Move(tipContainer, onLid, distance / speedPierce).Ease(easePierce);

  lidNormal->SetActive(false);
  lidBroken->SetActive(true);
  ShakeCup();
  haptics::Play(hapticPierceCollideSuccess);
  audioSource->PlayOneShot(sfxPierceCollideSuccess);
  PlayAt(vfxPierceSuccess);
  onPierced();

  // The stab flag stays set: there is nothing left to sway or tap for.
  co_await tween::Move(tipContainer, positionTipAtBottom, durationPierceToBottom)
      .Ease(easePierceToBottom);
  EndGameAfter(this, delayEndLevel);
}

Routine LevelPierceCup::Miss() {
  audioSource->PlayOneShot(sfxStartPierce);
  const Vec3 above = tipContainer->Position();
  // The curve is read over x as a share of the half width, sign included: x = -1 with a half width
  // of 4 reads it at -0.25. The tip thus comes straight down onto the lid's surface at its own x.
  const float across = above.x / lidInteractableRadius.x;
  const Vec3 onLid(
      above.x,
      lidCenter->Position().y + curveLidInteractable.Evaluate(across) * lidInteractableRadius.y, 0);
  co_await tween::Move(tipContainer, onLid, Length(onLid - above) / speedPierce).Ease(easePierce);

  haptics::Play(hapticPierceCollideFail);
  audioSource->PlayOneShot(sfxPierceCollideFail);
  PlayAt(vfxPierceFail);
  ShakeCup();

  // The tip skids away from the middle, and the straw leans over as it goes.
  const Vec3 start = tipContainer->Position();
  const float startAngle = tipContainer->Angle();
  // Mirrors both the slide and the lean, so one set of curves serves either side; exactly 0 counts
  // as left.
  const float away = start.x > 0 ? 1.f : -1.f;
  // The pose is set before the time is checked, so the last pass still places the straw at or past
  // the end of the slide.
  for (float elapsed = 0;; elapsed += Time::Delta()) {
    const float u = elapsed / durationStrawSlide;
    tipContainer->SetPosition(Vec3(start.x + away * animStawSlidePosX.Evaluate(u),
                                   start.y + animStawSlidePosY.Evaluate(u), start.z));
    tipContainer->SetAngle(startAngle + away * animStawSlideAddedRotateAngle.Evaluate(u));
    if (elapsed >= durationStrawSlide) break;
    co_await NextFrame();
  }

  // The hand leaves the carrier before the sway resumes, since OnUpdate writes local positions,
  // which would otherwise be taken relative to the carrier.
  handTransform->SetParent({});
  _isPiercing = false;
  // The hand eases back at this gentler factor while taps are still off; the default factor
  // returns together with them.
  _lerpHandPositionAndRotation = lerpReturnOrigin;
  co_await Seconds(durationReturnOrigin);
  _isCanPierce = true;
  _lerpHandPositionAndRotation = defaultLerpHandPositionAndRotation;
}

void LevelPierceCup::ShakeCup() {
  // Finishing the earlier shake puts the cup back at rest, so that shakes in quick succession do
  // not make it drift.
  _tweenCupShake.Complete();
  _tweenCupShake = tween::ShakePosition(
      cup, cupShakeStrength, cupShakeDuration,
      {.vibrato = cupShakeVibrato, .randomness = 90, .fadeOut = true, .harmonic = true});
}

void LevelPierceCup::PlayAt(Ref<ParticleSystem> vfx) const {
  if (!vfx) return;
  vfx->object()->SetPosition(tipContainer->Position());
  vfx->Play();
}

}  // namespace kk::Plinkora::Levels::PierceCup
