// A ball bounces about a playroom; a paddle sends it back until the crate breaks and the duck is
// free.
#pragma once

#include <vector>

#include "core/level_base.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/contact.h"
#include "engine/physics2d/rigidbody.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace kk {
namespace Level_13 {
class PaddleController;
}

class Level13 : public LevelBase {
 public:
  int targetPoint = 1;   // ducks to free
  int currentState = 0;  // box parts gone
  Ref<Image> bearImage;
  Sprite bearTrapped;  // shown from the start
  Ref<AudioSource> audioSource;
  std::vector<Ref<Object>> listDuck;
  // Set in the scene, read by nothing.
  Ref<Object> ball, tfBear;
  Sprite bearFree, bearLaugh;
  Ref<Rigidbody2D> rbBear;
  AudioClip audioClipHitPaddle;
  std::vector<Ref<Object>> brokenParts;
  Ref<Canvas> canvas;

  // A duck that the scene hands over; the level is won once enough different ones have come.
  void CompleteDuck(Ref<Object> duck);
  void ChangeStateBox();

 protected:
  void OnCreate() override;
};

namespace Level_13 {

// Keeps one speed, set by the size of the screen, and is nudged off a flight straight along an
// axis.
class BallController : public Component, public ContactListener2D {
 public:
  std::vector<AudioClip> audioClipHitWall;
  Ref<PaddleController> paddle;  // whose canvas sets the speed
  float speed = 400;             // the screen's diagonal in pixels over this is the speed
  Ref<AudioSource> audioSource;
  Ref<Rigidbody2D> rb;
  float currentSpeed = 0;  // world units a second
  // Set in the scene, read by nothing.
  float cdPaddle = 0;
  AudioClip audioClipHitPaddle;
  float currentHeight = 0;

  static constexpr Vec2 kStartDirection{0.3939193f, -0.919145f};
  static constexpr float kNudgeAngle = 3;  // degrees off an axis that count as along it

 protected:
  void OnStart() override;
  void OnCollisionEnter(const Collision2D& collision) override;
};

// A plank of the crate: it cracks at the ball's first hit and goes at the second.
class BoxPartController : public Component, public ContactListener2D {
 public:
  int currentState = 0;  // 0 whole, 1 cracked
  Ref<Object> partNormal, partBroken;
  Ref<Level13> box;
  Ref<AudioSource> audioSource;
  std::vector<Ref<Object>> otherParts;  // read by nothing

 protected:
  void OnStart() override;
  void OnCollisionEnter(const Collision2D& collision) override;
};

class PaddleController : public Component, public DragListener {
 public:
  Ref<RectTransform> rectTransform;
  Ref<Canvas> canvas;
  Ref<CanvasGroup> canvasGroup;
  Ref<Animator> animator;
  Ref<Level13> level;

  static constexpr float kEdgeMargin = 200;  // canvas units kept free at each side

  void Bump();

 protected:
  void OnCreate() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
};

}  // namespace Level_13
}  // namespace kk
