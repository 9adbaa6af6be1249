// A bulb hangs loose below its socket. Turning it (a sideways drag) screws it home, and the switch
// then lights it; switched on too soon, the empty socket throws sparks until it is off again.
#pragma once

#include <functional>

#include "engine/particles/particle_system.h"
#include "levels/main/common/kelmar.h"

namespace kk::Kelmar {

class LightBulb : public Component, public DragListener {
 public:
  std::function<void(bool)> OnScrewing;  // true while a drag turns it, false when it stops
  std::function<void()> OnTargetReached;

  Ref<Object> _targetTransform;  // its world y is the seated height
  float _screwSpeed = 1;         // world units a drag step, for a purely sideways drag
  Ref<Object> _offTransform, _onTransform;
  Ref<Object> _filamentTransform;  // spins about its own y axis
  float _filamentRotateSpeed = 1;  // degrees a drag step, for a purely sideways drag
  bool _isDragging = false;
  Vec3 _lastMousePosition{0};
  Vec3 _originPosition{0};  // where it starts, which is as low as it goes
  Vec2 _lastDragPosition{0};

  bool Draggable = false;

  void SetState(bool value);  // lit or not
  bool HasReachedTarget() const;

 protected:
  void OnStart() override { _originPosition = object()->Position(); }
  void OnUpdate() override;

 private:
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override;

  void Screwing(bool value) const {
    if (OnScrewing) OnScrewing(value);
  }
};

class LightSwitch : public Component, public ClickListener {
 public:
  std::function<void(bool)> OnValueChanged;
  Ref<Object> _offTransform, _onTransform;
  bool _isOn = false;

  bool IsOn() const { return _isOn; }
  // Shows the matching look and tells the listener, even when nothing changes.
  void SetIsOn(bool value);

 private:
  void OnPointerClick(const PointerEvent&) override { SetIsOn(!_isOn); }
};

class Level69 : public KelmarLevelBase {
 public:
  Ref<Physics2DRaycaster> _physics2DRaycaster;
  Ref<LightBulb> _lightBulb;
  Ref<LightSwitch> _lightSwitch;
  Ref<ParticleSystem> _glowVFX;
  Ref<ParticleSystem> _electricVFX;  // sparks of a live socket with no bulb in it
  Ref<Object> _duckTransform;
  AudioClip _screwLightBulbAudioClip;
  AudioClip _switchAudioClip;
  AudioClip _electricSparksAudioClip;
  AudioClip _reachTargetAudioClip;
  AudioClip _lightBuzzAudioClip;
  AudioClip _cuteAnimalAudioClip;
  bool _isFirstTime = true;  // The change made at the start is silent.

  void EndGame() override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnScrewing(bool value);
  void OnTargetReached();
  void OnSwitchChanged(bool value);
  void HopDuck();
};

}  // namespace kk::Kelmar
