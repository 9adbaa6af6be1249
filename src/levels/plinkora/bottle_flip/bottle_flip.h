// Bottles are flicked into the air until they land upright. Each try makes the next one easier.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "levels/plinkora/common/contract.h"
#include "utilities/body_drag.h"
#include "utilities/contact_forwarders.h"

namespace kk::Plinkora {

// A bottle, the help that it gets, and how it has moved of late.
struct FlippedBottle {
  Ref<SpriteRenderer> bottleRenderer;
  Ref<Rigidbody2D> bottleRb;
  Ref<Object> pointApplyHelpForce;  // near its foot

  Vec2 _helpForce;
  int _countFlip = 0;
  Vec2 _lastPosition, _deltaPosition;
  float _lastRotation = 0, _deltaRotation = 0;

  void ApplyHelpForce() const;
  void NotePose();
  void Sample();  // measures the change since the pose was last noted, and notes it again
};

// The rules that the two levels share.
class BottleFlipLevel : public LevelBase {
 public:
  Ref<ForwardCollision2DEvent> forwardCollisionGround;
  Color bottleColorInteractable{1, 1, 1, 1}, bottleColorNonInteractable{0.5f, 0.5f, 0.5f, 1};
  Curve helpForceStrengthPerFlip = Curve::Linear(0, 0, 10, 1);
  Curve angularDragPerFlip = Curve::Linear(0, 0, 10, 1);
  float intervalCheckWinCondition = 1;  // seconds
  float goalRotationWin = 0, maxDeltaToGoalRotationAllowWin = 1;
  // Between two samples, a bottle at rest turns and moves less than these.
  float maxDeltaRotationChangeAllowWin = 1, maxDeltaPositionChangeAllowWin = 0.1f;
  float delayEndGame = 1;
  Event<> onLanded;  // at the win, so that a payoff need not wait for the delay

 protected:
  void Lock(FlippedBottle& bottle, Ref<BodyDrag2D> drag);
  void Unlock(FlippedBottle& bottle, Ref<BodyDrag2D> drag);
  void RaiseHelp(FlippedBottle& bottle) const;
  bool TakeTurnToCheck();  // true once in each interval
  bool HasLanded(const FlippedBottle& bottle) const;
  void Finish();

  bool _isEndGame = false;
  float _lastTimeStartCheckWinCondition = 0;
};

// One bottle, which is tested while it touches the ground. The goal line is only for show.
class Level006 : public BottleFlipLevel, public FlippedBottle {
 public:
  Ref<DraggableRigidbody2DSpringJoint> BottleDraggable;
  Ref<SpriteRenderer> dotsRenderer;
  Color colorDotsNotPass{0.5f, 0.5f, 0.5f, 1}, colorDotsPassed{0, 1, 0, 1};
  Ref<AudioSource> audioSource;
  AudioClip sfxPassDots;
  Ref<ForwardTriggerEvent> forwardTriggerEventGoalZone;

 protected:
  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  void OnGrab();
  void OnThrow();
  void OnEnterGoalZone(Ref<Collider2D> other);
  void OnGroundStay(const Collision2D& collision);

  bool _isEndDrag = false;  // thrown, and not yet back on the ground
  bool _isFlyAboveGoalLine = false;
};

// Several bottles, which are tested together wherever they are.
class LevelFlipBottleMultiple : public BottleFlipLevel {
 public:
  struct BottleData : FlippedBottle {
    Ref<DraggableRigidbody2DSpringJoint> bottleDragable;
    bool _isDragging = false;  // false only from a throw, or the start, until it is on the ground
  };

  std::vector<BottleData> bottles;

 protected:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnUpdate() override;

 private:
  void Watch(BottleData& bottle);
  BottleData* BottleIn(const Collision2D& collision);  // null for any other body
  void OnGroundEnter(const Collision2D& collision);
  void OnGroundStay(const Collision2D& collision);
};

}  // namespace kk::Plinkora
