// A bottle of fizz is shaken until the pressure pops its cork.
#pragma once

#include <vector>

#include "core/level_base.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/collider.h"
#include "engine/physics2d/rigidbody.h"
#include "toolkit/drag_over_distance.h"
#include "toolkit/float_range.h"

namespace kk {

class Level8 : public LevelBase {
 public:
  Ref<DragObjectOverDistanceAction> dragger;    // the bottle's
  Ref<Collider2D> dragCol;                      // unread
  Ref<ParticleSystem> fxAmbient, fxBubble;      // pressure haze, and bubbles while shaking
  Ref<ParticleSystem> fxAmbientEM, fxBubbleEM;  // whose emission rates follow the shaking
  Ref<Object> bottle;
  Ref<Rigidbody2D> bottleRB;  // unread
  float bottleVelocity = 0;   // units moved in the last frame
  Vec3 bottleLastPosition;
  float maxCorkLocalY = 0.444f;  // at full pressure
  Ref<Rigidbody2D> corkRB;       // kinematic until it flies
  float pressure = 0;
  float maxPressure = 100;
  float pressureIncreaseRate = 10;  // a second, per unit moved in a frame
  float pressureDecreaseRate = 5;   // a second, while not shaken
  Ref<ParticleSystem> fxPop;        // optional
  std::vector<AudioClip> acPop, acSpray, acShake;
  Ref<AudioSource> asrcShake;
  FloatRange shakePitch;
  float shakeSoundThreshold = 0.1f;  // units moved in a frame
  float lastShakeSoundTime = 0;      // seconds
  float shakeSoundInterval = 0.2f;   // seconds
  Ref<Skeleton> char1, char2;        // the two who cheer

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void PopCork();
};

}  // namespace kk
