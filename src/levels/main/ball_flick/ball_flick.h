// A ball is flicked across the lawn into a bucket that rides to and fro on a wagon; the bucket
// goes faster with every ball it catches.
#pragma once

#include "core/level_base.h"
#include "engine/audio/audio_source.h"
#include "engine/physics3d/contact.h"
#include "engine/physics3d/rigidbody.h"

namespace kk::WqScripts {

// On the goal's object, whose trigger catches the balls.
class Level37 : public LevelBase, public ContactListener3D {
 public:
  static constexpr float kSwipe = 1;       // world units on the ground that make a throw
  static constexpr float kMostLift = 500;  // of the upward force
  static constexpr float kShortest = 1, kLongest = 5;  // of the swipe, for the forward force
  static constexpr float kBallSeconds = 5;  // a thrown ball lies about this long after the release

  Ref<Object> target;     // the moving goal
  float speedTarget = 2;  // units a second, times (goals + 1)
  float limitXLeft = 0, limitXRight = 0;
  Ref<Object> ballObject;  // the ball, tagged "Player"
  Vec3 speed{0};           // force for each unit of swipe: x sideways, y upward, z forward
  AudioClip throwSound, correctSound;
  int targetCount = 1;  // goals needed; above one the goal moves
  Ref<Object> currentBall;
  Ref<Rigidbody3D> currentRigidbody;
  Vec3 startPoint{0, 0.5f, 0};
  Vec3 startDragPoint{0};
  bool isDragging = false;  // the current press has thrown its ball
  Ref<AudioSource> audioSource;
  float mZCoord = 0;
  int currentCount = 0;
  float delayTime = 1;  // seconds after a goal in which no other counts
  float direction = 1;
  float currentDelayTime = 0;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnTriggerEnter(Ref<Collider3D> other) override;
  void NewBall();
  Vec3 GetMouseAsWorldPoint() const;
};

}  // namespace kk::WqScripts
