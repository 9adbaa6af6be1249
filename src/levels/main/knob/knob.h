// The dial of a toy traffic light is turned from red to green, and a car drives past.
#pragma once

#include "core/level_base.h"
#include "engine/audio/audio_source.h"
#include "engine/pointer/pointer.h"
#include "engine/ui/text.h"

namespace kk::WqScripts {

class Level32 : public LevelBase {
 public:
  static constexpr Vec3 kCarStart{5.5f, 20, 0};
  static constexpr float kCarEndY = -20;
  static constexpr float kCarSeconds = 3;

  Ref<Object> objectTarget;  // what is turned; it carries the RotateObject
  float startRotate = 0;     // degrees about z
  float endRotate = 0;       // the winning angle, from 0 to 360
  float threadhold = 0.1f;   // degrees either side of it
  bool endRotateFlag = false;
  Ref<Object> car;
  Ref<AudioSource> audioSource;  // the car's engine

 protected:
  void OnStart() override;

 private:
  void DriveCarPast();
};

// Turned by dragging round it: for three seconds of a drag, then a rest of one, and again.
class RotateObject : public Component, public PointerListener {
 public:
  static constexpr float kTurnSeconds = 3, kCycleSeconds = 4;
  static constexpr float kMostStep = 1;  // degrees of the pointer's angle that count in a frame
  static constexpr float kPressedScale = 1.005f;

  AudioClip startSound, rotateSound;
  Ref<Text> text;  // the haptic strength
  int currentHaptics = 0;
  float rotationSpeed = 0.0001f;  // degrees of turn for each degree the pointer goes round
  Ref<Level32> levelBase;
  Ref<AudioSource> audioSource;
  float _mouseStart = 0;  // seconds of turning in this burst
  float _prevVibrateTime = 0;
  float oldAngle = 0;  // degrees
  float timeDrag = 0;  // seconds into the cycle

  // Steps the haptic strength through 0 to 9.
  void SetHaptic();

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;
  void RestartBurst();
  void StopSound();
};

}  // namespace kk::WqScripts
