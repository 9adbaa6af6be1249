// A hand pump blows up balloons one after another; each that grows full floats off, to be popped.
#pragma once

#include <limits>
#include <vector>

#include "core/level_base.h"
#include "engine/audio/audio_source.h"
#include "engine/base/curve.h"
#include "engine/particles/particle_system.h"
#include "engine/path/path_creator.h"
#include "toolkit/drag_object.h"

namespace kk {

class Level55 : public LevelBase {
 public:
  // Local scales: a balloon is full once x or y reaches 1, and over-inflated once both reach 1.2.
  static constexpr Vec3 kLimp{0.1f, 0.2f, 0.1f};
  static constexpr float kFull = 1, kOverFull = 1.2f, kMostInflated = 1.21f;
  static constexpr float kBulge = 1.5f;        // the scale a balloon swells to as it pops
  static constexpr float kPopSeconds = 0.1f;   // each way
  static constexpr float kInflateSeconds = 1;  // the tween of one stroke
  static constexpr float kStrokePause = 1;     // seconds after an inflating stroke
  static constexpr float kPawSeconds = 1, kPawAwaySeconds = 0.1f, kPawVisitSeconds = 1.15f;
  static constexpr float kPawAwayX = 10;

  Ref<Object> bar;  // the pump's handle
  Ref<ParticleSystem> particlePop;
  float speed = 0.1f;                     // scale that a stroke from the very top adds
  float limitYTop = 0, limitYBottom = 0;  // world y of a full stroke's top, and the line it crosses
  AudioClip sfxPop, sfxBump, sfxCollide;
  Ref<DragObject2D> dragBar;
  std::vector<Ref<Object>> listBalls;  // in play order; the first is on the pump
  int currentBallIndex = 0;
  bool direction = true;  // the handle went down in the last frame
  float currentMaxY = 0;  // the handle's peak since the last stroke
  float lastPosY = 0;
  float timePause = 0;  // seconds before another inflating stroke counts
  bool readyBall = false;
  Ref<AudioSource> audioSource;
  Ref<Object> cat_hand;
  Ref<Object> prefabPinchInPipe;  // an air puff
  float durationPinchInPipeMove = 1;
  Curve pinchSizeCurve = Curve::Linear(0, 1, 1, 0);
  Ref<PathCreator> path;  // the hose; puffs run from its end to its start

  // A tap on a balloon: the one on the pump goes once it is full; a floating one pops.
  void ChangeBall(int index);
  // The cat's paw pops every floating balloon in turn.
  void PopBalloons();

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  bool HasBall() const { return currentBallIndex >= 0 && currentBallIndex < std::ssize(listBalls); }
  void Stroke();
  void Burst(Ref<Object> ball);
  Routine Puff(float size);
  Routine Pop(int index);
  Routine PawRound();
};

}  // namespace kk
