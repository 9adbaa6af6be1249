// Dragging a 2D body while physics goes on: a joint pulls it, so it swings, collides and keeps its
// speed when let go. A kinematic body is simply carried.
#pragma once

#include <optional>

#include "engine/base/curve.h"
#include "engine/physics2d/collider.h"
#include "engine/physics2d/joint.h"
#include "engine/pointer/pointer.h"
#include "utilities/modifiers.h"

namespace kk {

// What all such drags share. It sits on the body's object.
class BodyDrag2D : public Component, public PointerListener {
 public:
  float drag = -1, angularDrag = -1;    // the body's while it is held; below 0 leaves its own
  bool isFreezeRotationOnDrag = false;  // Every release frees the rotation, whatever this says.
  bool isUseCenterOfMassAsDragPoint = true;  // so that it does not dangle from the finger

  bool isRotateToSpecificAngleOnDrag = false;
  float specificAngle = 0;
  float durationRotateToSpecificAngle = 1;  // seconds
  Curve angularLerpEase = Curve::Linear(0, 0, 1, 1);

  float velocityMulOnEndRelease = 1;
  float clampVelocityOnEndRelease = -1;  // the greatest speed after a release; 0 or less for none

  // Refuses presses, and ends a drag in progress.
  BoolModifierWithRegisteredSource isPreventDrag{[this] {
    if (isPreventDrag.Value()) EndDrag();
  }};

  Ref<Rigidbody2D> Rb() const { return Get<Rigidbody2D>(); }
  bool IsDragging() const { return isDragging_; }

 protected:
  static Vec2 GetMouseWorldPos();

  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override { EndDrag(); }

  // Lets the joint take hold at the pointer. A press does it unless the body is kinematic; call it
  // when the body turns dynamic during a drag.
  void AttachJoint();
  // Turns the body to `specificAngle`, when that is asked for, over the drag's first physics
  // steps. A press starts it when IsTurnedAtPress says so.
  void StartTurn();
  virtual bool IsTurnedAtPress() const { return true; }
  void EndDrag();  // does nothing when there is none

  Ref<Joint2D> Joint() const { return joint_; }
  Vec2 GrabOffset() const { return _offset; }  // from the pointer to the body, at the press

  // Enables `joint`, which is added when missing, with the spot under the pointer as its anchor.
  Ref<Joint2D> PullWith(Ref<TargetJoint2D>& joint, float maxForce, float dampingRatio,
                        float frequency);

  virtual Ref<Joint2D> SetUpJoint() = 0;       // returns it enabled
  virtual void OnUpdateDraggingDynamic() = 0;  // in each frame in which the joint holds
  virtual void OnDragStarted() = 0;            // before the body's type is looked at
  virtual void OnDragEnded() = 0;              // once the body has its release velocity

 private:
  Routine Turn();
  void RestoreBody(Rigidbody2D& body) const;

  bool isDragging_ = false, isJointAttached_ = false;
  Ref<Joint2D> joint_;
  RoutineHandle turn_;
  Vec2 _offset;
  float _cachedGravityScale = 1, cachedDrag_ = 0, cachedAngularDrag_ = 0;
  std::optional<Vec2> _cacheCenterOfMass;
};

// Pulls with a target joint, and steadies the body with strong drag meanwhile.
class DraggableRigidbody2D : public BodyDrag2D {
 public:
  DraggableRigidbody2D();

  float maxForce = 100, dampingRatio = 5, frequency = 2.5f;  // of the joint
  Event<> OnStartDrag, OnEndDrag;

 private:
  Ref<Joint2D> SetUpJoint() override;
  void OnUpdateDraggingDynamic() override { _targetJoint->target = GetMouseWorldPos(); }
  void OnDragStarted() override { OnStartDrag(); }
  void OnDragEnded() override { OnEndDrag(); }

  Ref<TargetJoint2D> _targetJoint;
};

// A drag with limits, whose subclass chooses the joint.
class DraggableRigidbody2DJoint : public BodyDrag2D {
 public:
  bool isUseColliderFilterAllowDrag = false;
  std::vector<Ref<Collider2D>> colliderFilterAllowDrag;  // where it may be grabbed
  // A drag ends by itself beyond these; 0 or less for never.
  float maxDragTime = -1;      // scaled seconds
  float maxDragDistance = -1;  // of the pointer from the press, in world units

  Event<Ref<DraggableRigidbody2DJoint>> OnStartDrag, OnEndDrag;

 protected:
  void OnPointerDown() override;
  void OnPointerDrag() override;
  virtual void UpdateJointOnEndDrag() {}

 private:
  void OnDragStarted() override;
  void OnDragEnded() override;

  float _timeStartDrag = -1;
  Vec2 _posStartDrag;
};

class DraggableRigidbody2DTargetJoint : public DraggableRigidbody2DJoint {
 public:
  float maxForce = 100, dampingRatio = 5, frequency = 2.5f;
  Ref<TargetJoint2D> joint;  // made at the first drag when there is none

 private:
  Ref<Joint2D> SetUpJoint() override { return PullWith(joint, maxForce, dampingRatio, frequency); }
  void OnUpdateDraggingDynamic() override { joint->target = GetMouseWorldPos(); }
};

// Hangs the body on a spring from a kinematic body that follows the pointer.
class DraggableRigidbody2DSpringJoint : public DraggableRigidbody2DJoint {
 public:
  float dampingRatio = 5, frequency = 2.5f;
  // Both are on one object, which is made at the first drag when there is none.
  Ref<SpringJoint2D> joint;
  Ref<Rigidbody2D> jointBody;

 private:
  Ref<Joint2D> SetUpJoint() override;
  void OnUpdateDraggingDynamic() override { jointBody->MovePosition(GetMouseWorldPos()); }
  void UpdateJointOnEndDrag() override;
};

}  // namespace kk
