/*
 * Runs a claw machine from two controls: the lever steers the bar every frame, while the button
 * sends the claw through a chain of routines in which each phase awaits the next. A drop goes
 * down, comes up either with a toy or without one, and returns to idle; the branch with a toy is
 * entered from a trigger callback that cuts the descent short. A toy taken out reports to the
 * level through the callback given to it at set-up, and the level is won when the list it watches
 * runs empty. Both controls ignore presses until the arming routine has set them up.
 */
#include "levels/plinkora/claw_crane/claw_crane.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "utilities/gizmos.h"

namespace kk::Plinkora::Levels::UFOCatcher {

KK_CLASS(Toy, Component, localPositionGrabbed, localRotationGrabbed, durationTweenTransformGrabbed,
         onTaken);
KK_ENUM(ButtonUseUFO::State, IDLE, DESCENDING, ASCENDING_WITH_TOY, ASCENDING_NO_TOY, RETURNING);
KK_CLASS(ButtonUseUFO, Component, buttonSprite, colorIdle, colorPressed, ufoHandLeft, ufoHandRight,
         ufoHandRotationOpen, ufoHandRotationGrab, durationOpenCloseUfoHand, easeOpenCloseUfoHand,
         ufoHingeJoint, distanceOrigin, distanceMaxDescend, distanceHighest,
         distanceBarElevateThrowToy, machineHandPickableTriggerForward, durationDescend,
         curveJointDistanceOnDescend, durationAscendWithToy, curveJointDistanceOnAscendWithToy,
         durationBarElevateThrowToy, curveBarElevateThrowToy, durationAscendNoToy,
         curveJointDistanceOnAscendNoToy, durationReturn, curveJointDistanceReturn, audioSource,
         sfxPushButton, hapticPushButton, sfxStartReturn, hapticStartReturn, sfxThrowToy,
         hapticThrowToy, onMissed);
KK_CLASS(SliderUFO, Component, ufoBarRigidbody, ufoBarBoundExtrude, ufoBarMaxSpeed,
         ufoBarMaxSteering, dragBound, lerpRatioReturnToOrigin, dragPosToDesiredSpeedRatio,
         audioSource, sfxStartTouch, hapticStartTouch);
KK_CLASS(HandUFOFeedback, Component, audioSource, sfxCollideGlass, sfxCollideToy, hapticOnCollide,
         forwardTriggerPickable, sfxPickToy);
KK_CLASS(LvUFOCatcher, LevelBase, buttonUseUFO, sliderUFO, wall2DAroundScreen, delayEndLevel,
         _toyPositionZRandomRange, isUseRequiredToys, requiredToys, delayEndAnim, areaSpawnToyOnEnd,
         delayBetweenThrowToyOnEnd, maxRandomSpeedThrowToyOnEnd, delayEndGame);

// Empty both for no collider and for a collider whose object has no Toy, so callers need a single
// test.
Ref<Toy> ToyOf(Ref<const Collider2D> collider) {
  return collider ? collider->object()->Get<Toy>() : Ref<Toy>();
}

// --- Toy ---

void Toy::SetUp(std::function<void(Ref<Toy>)> onVanish) {
  _onVanish = std::move(onVanish);
  // Looked up before SetSimulated, which does nothing while _rb is empty; in the other order the
  // toy would not be held still.
  _rb = object()->Get<Rigidbody2D>();
  SetSimulated(false);
}

void Toy::SetSimulated(bool simulated) {
  if (_rb) _rb->simulated = simulated;
}

void Toy::PickedUp(Ref<Object> hand) {
  object()->SetParent(hand);
  // Physics lets go before the tweens start, or the body's own motion would work against them.
  SetSimulated(false);
  // The z is read after the reparenting, so it is already relative to the hand, and the tween
  // leaves it as it is.
  const Vec3 place(Vec2(localPositionGrabbed), object()->LocalPosition().z);
  tween::LocalMove(object(), place, durationTweenTransformGrabbed).Ease(Ease::OutQuad);
  tween::LocalRotate(object(), Vec3(0, 0, localRotationGrabbed), durationTweenTransformGrabbed)
      .Ease(Ease::OutQuad);
}

// onTaken goes out before _onVanish, since the latter may be the call that wins the level.
void Toy::Vanish() {
  object()->SetParent({});
  object()->SetActive(false);
  onTaken();
  if (_onVanish) _onVanish(this);
}

// --- ButtonUseUFO ---

void ButtonUseUFO::SetUp() {
  isPreventUse = BoolModifierWithRegisteredSource();
  machineHandPickableTriggerForward->onTriggerEnter.Add(this, &ButtonUseUFO::OnPickZoneTouch);
  // A toy that slipped in on an empty rise rides up on the closed fingers, already in the zone: it
  // would never enter it again, and could never be taken. The next drop meets it at once.
  machineHandPickableTriggerForward->onTriggerStay.Add(this, &ButtonUseUFO::OnPickZoneTouch);
  _state = State::IDLE;
  buttonSprite->color = colorIdle;
  SetFingers(ufoHandRotationGrab);
  _isSetUp = true;
}

void ButtonUseUFO::OnPointerDown() {
  if (!_isSetUp) return;
  buttonSprite->color = colorPressed;
  if (isPreventUse.Value() || _state != State::IDLE) return;
  // Set before the routine starts, so that a second press finds the claw busy. The colour above
  // changes even for a press that is refused.
  _state = State::DESCENDING;
  audioSource->PlayOneShot(sfxPushButton);
  haptics::Play(hapticPushButton);
  _corDescend = Start(Descend());
}

void ButtonUseUFO::OnPointerUp() {
  if (_isSetUp) buttonSprite->color = colorIdle;
}

// Enter and stay both arrive here, often for several toys. The first one moves the state on from
// DESCENDING, and that turns the rest away. The descent has to be stopped, or it would go on
// writing the depth against AscendWithToy and end in AscendNoToy.
void ButtonUseUFO::OnPickZoneTouch(Ref<Collider2D> other) {
  if (_state != State::DESCENDING) return;
  const Ref<Toy> toy = ToyOf(other);
  if (!toy) return;
  _pickedToy = toy;
  toy->PickedUp(machineHandPickableTriggerForward->object());
  _corDescend.Stop();
  _state = State::ASCENDING_WITH_TOY;
  Start(AscendWithToy());
}

void ButtonUseUFO::OnDrawGuides() {
  if (!ufoHingeJoint || !ufoHingeJoint->connectedBody) return;
  const Vec3 bar = ufoHingeJoint->connectedBody->object()->Position();
  const auto below = [&](float depth) { return bar - Vec3(0, depth, 0); };
  GizmoUtility::DrawLineToPoint(below(distanceOrigin), below(distanceMaxDescend), {1, 0, 0, 1});
  GizmoUtility::DrawLineToPoint(below(distanceOrigin), below(distanceHighest), {1, 0, 1, 1});
}

// The fingers mirror each other: -45 puts the left at -45 and the right at 45.
void ButtonUseUFO::SetFingers(float angle) {
  ufoHandLeft->SetLocalAngle(angle);
  ufoHandRight->SetLocalAngle(-angle);
}

Routine ButtonUseUFO::TurnFingers(float from, float to) {
  const float start = Time::Now();
  // A duration of 0 skips the loop, and with it the division, and goes straight to the final
  // angle. The easing is not clamped, so one that overshoots swings the fingers past `to` before
  // they settle.
  for (float elapsed = 0; elapsed < durationOpenCloseUfoHand; elapsed = Time::Now() - start) {
    SetFingers(from +
               (to - from) * easeOpenCloseUfoHand.Evaluate(elapsed / durationOpenCloseUfoHand));
    co_await NextFrame();
  }
  SetFingers(to);
}

void ButtonUseUFO::SetDepth(float depth) { ufoHingeJoint->anchor = Vec2(0, depth); }

Routine ButtonUseUFO::MoveDepth(float target, float duration, Curve curve) {
  const float from = Depth(), start = Time::Now();
  for (float elapsed = 0; elapsed < duration; elapsed = Time::Now() - start) {
    SetDepth(from + (target - from) * Clamp01(curve.Evaluate(elapsed / duration)));
    co_await NextFrame();
  }
  SetDepth(target);
}

// A toy met while the fingers open or the claw sinks stops this routine, so the last line is
// reached only by a drop that caught nothing.
Routine ButtonUseUFO::Descend() {
  _state = State::DESCENDING;
  co_await TurnFingers(ufoHandRotationGrab, ufoHandRotationOpen);
  co_await MoveDepth(distanceMaxDescend, durationDescend, curveJointDistanceOnDescend);
  co_await AscendNoToy();
}

Routine ButtonUseUFO::AscendNoToy() {
  _state = State::ASCENDING_NO_TOY;
  onMissed();
  co_await TurnFingers(ufoHandRotationOpen, ufoHandRotationGrab);
  co_await MoveDepth(distanceHighest, durationAscendNoToy, curveJointDistanceOnAscendNoToy);
  co_await Return();
}

Routine ButtonUseUFO::AscendWithToy() {
  _state = State::ASCENDING_WITH_TOY;
  co_await TurnFingers(ufoHandRotationOpen, ufoHandRotationGrab);
  co_await MoveDepth(distanceHighest, durationAscendWithToy, curveJointDistanceOnAscendWithToy);
  co_await Jolt();
  co_await Return();
}

// The bar bobs up and back, and at the height of it the toy is out.
Routine ButtonUseUFO::Jolt() {
  const Ref<Rigidbody2D> bar = ufoHingeJoint->connectedBody;
  const Vec2 rest = bar->Position();
  const float start = Time::Now(), half = durationBarElevateThrowToy / 2;
  // The release is tested before the exit, so a long frame that jumps from before the half to past
  // the end still takes the toy out. With a duration of 0 both happen on the first pass, before
  // the division.
  for (float elapsed = 0;; elapsed = Time::Now() - start) {
    if (_pickedToy && elapsed >= half) {
      _pickedToy->Vanish();
      _pickedToy = {};
      audioSource->PlayOneShot(sfxThrowToy);
      haptics::Play(hapticThrowToy);
    }
    if (elapsed >= durationBarElevateThrowToy) break;
    const float lift = curveBarElevateThrowToy.Evaluate(elapsed / durationBarElevateThrowToy);
    bar->MovePosition(rest + Vec2(0, distanceBarElevateThrowToy * lift));
    co_await NextFrame();
  }
  bar->MovePosition(rest);
}

Routine ButtonUseUFO::Return() {
  _state = State::RETURNING;
  audioSource->PlayOneShot(sfxStartReturn);
  haptics::Play(hapticStartReturn);
  co_await MoveDepth(distanceOrigin, durationReturn, curveJointDistanceReturn);
  // Idle only once the claw is back at distanceOrigin, so each new drop begins from there.
  _state = State::IDLE;
}

// --- SliderUFO ---

void SliderUFO::SetUp() {
  _isSetUp = true;
  _transform = object();
  _sliderOriginPos = _transform->Position();
  _ufobarBoundX = 99;
  _ufoBarCurrentVelocityX = _ufoBarDesiredVelocityX = 0;
  // The callback drops a drag in progress when the flag is on; OnPointerDown then refuses new
  // ones.
  isPreventDrag = BoolModifierWithRegisteredSource([this] {
    if (isPreventDrag.Value()) _isDragging = false;
  });
}

void SliderUFO::OnPointerDown() {
  if (!_isSetUp || isPreventDrag.Value() || _isDragging) return;
  _isDragging = true;
  _positionStartDrag = PointerWorldPosition();
  // Measured again at each press, so the limit follows a change of the view's size. Until the
  // first press it is the 99 from SetUp.
  _ufobarBoundX = TravelLimit();
  audioSource->PlayOneShot(sfxStartTouch);
  haptics::Play(hapticStartTouch);
}

void SliderUFO::OnPointerUp() { _isDragging = false; }

float SliderUFO::TravelLimit() const {
  const Ref<Camera> camera = Camera::Main();
  // Half the view's width: a size of 5 at an aspect of 0.5 gives 2.5, and an extrude of -1 leaves
  // 1.5.
  return camera->orthographicSize * camera->Aspect() + ufoBarBoundExtrude;
}

void SliderUFO::OnDrawGuides() {
  const Vec3 rest = _isSetUp ? _sliderOriginPos : object()->Position();
  const Vec3 reach(dragBound, 0, 0);
  GizmoUtility::DrawLineToPoint(rest - reach, rest + reach, {1, 0.85f, 0, 1});
  if (!ufoBarRigidbody || !Camera::Main()) return;
  const Vec3 bar = ufoBarRigidbody->object()->Position();
  const float limit = TravelLimit();
  GizmoUtility::DrawLineToPoint({-limit, bar.y, bar.z}, {limit, bar.y, bar.z}, {0, 1, 1, 1});
}

void SliderUFO::OnUpdate() {
  if (!_isSetUp) return;
  const float delta = Time::Delta();

  Vec3 lever = _transform->Position();
  if (_isDragging) {
    const float pushed = PointerWorldPosition().x - _positionStartDrag.x;
    // Measured from the rest position and not from where the lever is, so a press while it is
    // still springing back puts it at rest plus the push.
    lever = _sliderOriginPos + Vec3(std::clamp(pushed, -dragBound, dragBound), 0, 0);
  } else {
    // Covers a share of what is left each frame: at 0.5, an offset of 1 becomes 0.5, then 0.25.
    lever += (_sliderOriginPos - lever) * lerpRatioReturnToOrigin;
  }
  _transform->SetPosition(lever);

  // A lever with no room to move asks for no speed.
  const float share = dragBound > 0 ? (lever.x - _sliderOriginPos.x) / dragBound : 0;
  _ufoBarDesiredVelocityX = ufoBarMaxSpeed * dragPosToDesiredSpeedRatio.Evaluate(share);
  // The most that the speed may change in this frame: a steering of 1 over 0.02 s allows 0.02, so
  // going from rest to a speed of 1 takes a second.
  const float steer = ufoBarMaxSteering * delta;
  _ufoBarCurrentVelocityX +=
      std::clamp(_ufoBarDesiredVelocityX - _ufoBarCurrentVelocityX, -steer, steer);

  const Vec2 bar = ufoBarRigidbody->Position();
  // A view narrower than the extrude allows would give a negative limit, and std::clamp needs its
  // low end no higher than its high end. At 0 the bar is held at the centre.
  const float limit = std::max(_ufobarBoundX, 0.f);
  const float x = std::clamp(bar.x + _ufoBarCurrentVelocityX * delta, -limit, limit);
  // Taken back from the distance really covered, so a bar at its limit keeps no speed into it.
  // With a limit of 1.5, a bar at 1.49 moving at 1 for 0.02 s stops at 1.5, and its speed becomes
  // 0.5, then 0. A paused frame has no delta to divide by.
  _ufoBarCurrentVelocityX = delta > 0 ? (x - bar.x) / delta : 0;
  // Put there at once: read back next frame, a move still waiting for its physics step would be
  // taken up again from where the bar was, and lost.
  ufoBarRigidbody->SetPosition({x, bar.y});
}

// --- HandUFOFeedback ---

void HandUFOFeedback::OnCreate() {
  // Enter only: on stay, the sound would start again for as long as the toy was in the zone.
  forwardTriggerPickable->onTriggerEnter.Add(this, [this](Ref<Collider2D> other) {
    if (ToyOf(other)) audioSource->PlayOneShot(sfxPickToy);
  });
}

void HandUFOFeedback::OnCollisionEnter(const Collision2D& collision) {
  // Whatever is not a toy sounds like glass, a collision without an object included.
  const bool isToy = collision.object && collision.object->Get<Toy>();
  audioSource->PlayOneShot(isToy ? sfxCollideToy : sfxCollideGlass);
  haptics::Play(hapticOnCollide);
}

// --- LvUFOCatcher ---

void LvUFOCatcher::OnStart() {
  LevelBase::OnStart();
  _toys.clear();
  for (const Ref<Toy> toy : FindAll<Toy>()) _toys.push_back(toy);
  _toysVanished.clear();
  for (const Ref<Toy> toy : _toys) {
    Vec3 place = toy->object()->Position();
    place.z = Random().Range(_toyPositionZRandomRange.x, _toyPositionZRandomRange.y);
    toy->object()->SetPosition(place);
    // Also switches the toy's physics off, until Arm turns it on.
    toy->SetUp([this](Ref<Toy> gone) { OnToyVanish(gone); });
  }
  Start(Arm());
}

// Nothing moves under a full-screen ad; then the walls, the controls and the toys, a frame apart.
Routine LvUFOCatcher::Arm() {
  while (Time::Scale() < 0.1f) co_await NextFrame();
  // The walls come first and the toys last, so that no toy starts to move before there is
  // something to hold it in.
  wall2DAroundScreen->SetUpWall();
  co_await NextFrame();
  buttonUseUFO->SetUp();
  sliderUFO->SetUp();
  co_await NextFrame();
  for (const Ref<Toy> toy : _toys) toy->SetSimulated(true);
  _isArmed = true;
}

void LvUFOCatcher::OnToyVanish(Ref<Toy> toy) {
  std::erase(_toys, toy);
  _toysVanished.push_back(toy);
  // Erasing a toy that is not on the list changes nothing, so an extra toy can be taken out
  // without bringing the win closer.
  if (isUseRequiredToys) std::erase(requiredToys, toy);
  if (!(isUseRequiredToys ? requiredToys : _toys).empty()) return;

  // Both controls are locked during the delay, so no further drop can take out a toy and call
  // EndGameAfter again.
  buttonUseUFO->isPreventUse.AddModifier(this);
  sliderUFO->isPreventDrag.AddModifier(this);
  EndGameAfter(this, delayEndLevel);
}

}  // namespace kk::Plinkora::Levels::UFOCatcher
