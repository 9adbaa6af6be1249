/*
 * Raises and lowers the bulb by sideways drags, and decides the level when the switch goes on.
 * Bulb and switch know nothing of the level: they report through callbacks that Level69 fills in
 * OnCreate, before OnStart sets the switch and so raises the first one. The switch locks the bulb
 * while it is on and frees it when off. Seating the bulb only plays a sound; the win is tested at
 * the moment of switching on.
 */
#include "levels/main/light_bulb/light_bulb.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "utilities/component_extension.h"

namespace kk::Kelmar {

KK_CLASS(LightBulb, Component, _targetTransform, _screwSpeed, _offTransform, _onTransform,
         _filamentTransform, _filamentRotateSpeed, Draggable, SetState);
KK_CLASS(LightSwitch, Component, _offTransform, _onTransform, _isOn);
KK_CLASS(Level69, KelmarLevelBase, _physics2DRaycaster, _lightBulb, _lightSwitch, _glowVFX,
         _electricVFX, _duckTransform, _screwLightBulbAudioClip, _switchAudioClip,
         _electricSparksAudioClip, _reachTargetAudioClip, _lightBuzzAudioClip, _cuteAnimalAudioClip,
         _isFirstTime);

namespace {

// Equal but for the last bits of a float's precision.
bool NearlyEqual(float a, float b) {
  // The tolerance grows with the values: near 100 it is 0.0001. The tiny floor lets two zeros
  // pass, since zero is not less than zero.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                    8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace

// --- The bulb ---

void LightBulb::SetState(bool value) {
  _onTransform->SetActive(value);
  // The two looks are switched as a pair, so exactly one is active.
  _offTransform->SetActive(!value);
}

bool LightBulb::HasReachedTarget() const {
  return NearlyEqual(object()->Position().y, _targetTransform->Position().y);
}

void LightBulb::OnBeginDrag(const PointerEvent&) {
  if (Draggable) _isDragging = true;
}

void LightBulb::OnEndDrag(const PointerEvent&) {
  if (!Draggable) return;
  _isDragging = false;
  Screwing(false);
}

// Only the sideways share of the finger's direction turns the bulb: right screws it in.
void LightBulb::OnDrag(const PointerEvent& event) {
  if (!Draggable) return;
  // Never cleared, so a later drag measures its first step from where the last one ended.
  if (_lastDragPosition == Vec2(0)) _lastDragPosition = event.pressPosition;

  const Vec2 step = event.position - _lastDragPosition;
  // Only the direction counts, not the length: a step of (3, 4) gives 0.6 sideways, and so a rise
  // of 0.6 at a _screwSpeed of 1. Tiny steps become zero, which avoids dividing by nothing.
  const Vec2 direction = Length(step) > 1e-5f ? step / Length(step) : Vec2(0);
  const Vec3 position = object()->Position();
  const float lowest = _originPosition.y, seated = _targetTransform->Position().y;
  // The clamp keeps the bulb between its starting height and the seat, so one large step cannot
  // overshoot the socket.
  const float height = std::clamp(position.y + direction.x * _screwSpeed, lowest, seated);

  // At either end the thread stops: the filament returns to its rest rotation and the noise ends,
  // even if the finger keeps moving.
  if (NearlyEqual(height, lowest) || NearlyEqual(height, seated)) {
    _filamentTransform->SetLocalRotation(Quat(1, 0, 0, 0));
    Screwing(false);
  } else {
    const float turned = ToEuler(_filamentTransform->LocalRotation()).y;
    _filamentTransform->SetLocalRotation(
        FromEuler(Vec3(0, turned + direction.x * _filamentRotateSpeed, 0)));
    Screwing(true);
  }

  // Reports the target only when the height really changed, so pushing on to the right against the
  // seat does not repeat the sound.
  if (height != position.y) {
    object()->SetPosition(Vec3(position.x, height, position.z));
    if (HasReachedTarget() && OnTargetReached) OnTargetReached();
  }
  _lastDragPosition = event.position;
}

// A finger that rests on the bulb stops the turning noise, though the drag goes on.
void LightBulb::OnUpdate() {
  if (!_isDragging) return;
  if (input::PointerHeld()) {
    const Vec3 pointer(input::PointerPosition(), 0);
    // A squared length, so the finger counts as resting below 0.00001 of a pixel.
    if (SqrLength(pointer - _lastMousePosition) < 1e-10f) Screwing(false);
    _lastMousePosition = pointer;
  } else if (const auto touch = input::FirstTouch();
             touch && touch->phase == TouchPhase::Stationary) {
    Screwing(false);
  }
}

// --- The switch ---

void LightSwitch::SetIsOn(bool value) {
  _isOn = value;
  _onTransform->SetActive(value);
  _offTransform->SetActive(!value);
  if (OnValueChanged) OnValueChanged(value);
}

// --- The level ---

void Level69::OnCreate() {
  KelmarLevelBase::OnCreate();
  _lightBulb->OnScrewing = [this](bool value) { OnScrewing(value); };
  _lightBulb->OnTargetReached = [this] { OnTargetReached(); };
  _lightSwitch->OnValueChanged = [this](bool value) { OnSwitchChanged(value); };
}

void Level69::OnDestroy() {
  if (_lightBulb) _lightBulb->OnScrewing = nullptr;
  if (_lightSwitch) _lightSwitch->OnValueChanged = nullptr;
  KelmarLevelBase::OnDestroy();
}

void Level69::OnStart() {
  KelmarLevelBase::OnStart();
  _physics2DRaycaster->SetEnabled(true);
  _lightBulb->Draggable = true;
  _lightBulb->SetState(false);
  _lightSwitch->SetIsOn(false);
  _electricVFX->object()->SetActive(true);
  _glowVFX->object()->SetActive(false);
}

void Level69::OnScrewing(bool value) {
  log::Info("{}", value);
  if (value) {
    PlayMusic(_screwLightBulbAudioClip, true, 0.5f);
  } else {
    StopMusic(_screwLightBulbAudioClip);
  }
}

void Level69::OnTargetReached() { PlaySound(_reachTargetAudioClip); }

void Level69::OnSwitchChanged(bool value) {
  if (_isFirstTime) {
    _isFirstTime = false;
  } else {
    PlaySound(_switchAudioClip);
  }

  if (value) {
    // No turning while the power is on. After a win this stays false, because the branch returns
    // before the sparks and nothing frees the bulb again.
    _lightBulb->Draggable = false;
    if (_lightBulb->HasReachedTarget()) {
      EndGame();
      return;
    }
    PlayMusic(_electricSparksAudioClip, true, 0.5f);
    _electricVFX->Play();
  } else {
    _lightBulb->Draggable = true;
    StopMusic(_electricSparksAudioClip);
    _electricVFX->Stop();
  }
}

// The bulb lights and hums, and a duck hops for joy until the level is left.
void Level69::EndGame() {
  // Input goes off first, so the switch cannot be tapped back during the celebration.
  _physics2DRaycaster->SetEnabled(false);
  _lightBulb->SetState(true);
  _glowVFX->object()->SetActive(true);
  PlayMusic(_lightBuzzAudioClip, true, 0.35f);
  // The cry at 1.25 seconds falls just before the top of the first hop, which comes at 1.35.
  ComponentExtension::WaitToDo(
      this, [this] { PlaySound(_cuteAnimalAudioClip); }, 1.25f);
  HopDuck();
  ComponentExtension::WaitToDo(
      this,
      [this] {
        StopMusic(_lightBuzzAudioClip);
        // The base ending is held back until here, so the light and the duck are seen for 2.1
        // seconds first.
        KelmarLevelBase::EndGame();
      },
      2.1f);
}

void Level69::HopDuck() {
  const Ref<Object> duck = _duckTransform;
  // One round takes 5.2 seconds: a high hop tilted to 25 degrees, then a lower one tilted to -10.
  // Both come down to a local y of -9, so the next round starts from the same height.
  tween::Sequence(duck)
      .AppendInterval(0.25f)
      .AppendCallback([duck] { duck->SetLocalAngle(25); })
      .Append(tween::LocalMoveY(duck, 1, 1.1f).Ease(Ease::OutSine))
      .Append(tween::LocalMoveY(duck, -9, 1.35f).Ease(Ease::InSine))
      .AppendInterval(0.25f)
      .AppendCallback([duck] { duck->SetLocalAngle(-10); })
      .Append(tween::LocalMoveY(duck, -1, 1).Ease(Ease::OutSine))
      .Append(tween::LocalMoveY(duck, -9, 1.25f).Ease(Ease::InSine))
      .Loops(Tween::kForever);
}

}  // namespace kk::Kelmar
