// Sounds, haptics and a line that go on while their component is enabled.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics2d/joint.h"
#include "engine/render/guides.h"
#include "engine/render/line_renderer.h"

namespace kk {

// Disabling it lets the current sound play out.
class LoopSound : public Component {
 public:
  AudioClip clip;
  float interval = 1;  // scaled seconds of silence between two plays
  Ref<AudioSource> audioSource;

 private:
  void OnEnable() override { soundCoroutine = Start(Repeat()); }
  void OnDisable() override { soundCoroutine.Stop(); }
  Routine Repeat();

  RoutineHandle soundCoroutine;
};

class LoopVibrateHaptic : public Component {
 public:
  float intensity = 0.5f, sharpness = 0.5f;
  float duration = 0;  // scaled seconds of each stretch

 private:
  void OnEnable() override { vibrationCoroutine = Start(Repeat()); }
  void OnDisable() override;
  Routine Repeat();

  RoutineHandle vibrationCoroutine;
};

// Makes a sound as loud as the player rubs fast.
class AdjustVolumeByTouchSpeed : public Component, public GuideDrawer {
 public:
  Ref<AudioSource> audioSource;
  Rect affectArea{0, 0, 1, 1};  // in the world
  float speedMultiplier = 0.001f;
  Curve volumeMapCurve;     // by the speed times `speedMultiplier`
  float lerpVolume = 0.1f;  // the part of the way to that volume that is gone in a frame
  float totalSpeed = 0;     // as last measured, in screen widths a second

 private:
  void OnUpdate() override;
  void OnDrawGuides() override;
  float MeasureSpeed();

  Vec2 previousMousePosition{0};
};

// Draws a line from a joint's connected body to its own.
class AnchoredJoint2dLineRenderer : public Component {
 public:
  Ref<AnchoredJoint2D> joint;
  Ref<LineRenderer> lineRenderer;
  Vec3 offsetMainBody{0}, offsetConnectedBody{0};  // along the world's axes

 private:
  void OnEnable() override { lineRenderer->SetEnabled(true); }
  void OnUpdate() override;
  void OnDisable() override;
};

}  // namespace kk
