/*
 * Drags a 2D body with the pointer from press to release. A press saves the gravity scale, tells
 * the subclass, then has AttachJoint hold a dynamic body through the joint that SetUpJoint
 * returns. After that, OnPointerDrag feeds the joint or, for a kinematic body, sets the position
 * outright. A release, a limit or isPreventDrag leads to EndDrag, which lets go and puts the
 * body's settings back. isDragging_ and isJointAttached_ are separate flags because a drag can run
 * without a joint.
 */
#include "utilities/body_drag.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(BodyDrag2D, Component, drag, angularDrag, isFreezeRotationOnDrag,
         isUseCenterOfMassAsDragPoint, isRotateToSpecificAngleOnDrag, specificAngle,
         durationRotateToSpecificAngle, angularLerpEase, velocityMulOnEndRelease,
         clampVelocityOnEndRelease);
KK_CLASS(DraggableRigidbody2D, BodyDrag2D, maxForce, dampingRatio, frequency, OnStartDrag,
         OnEndDrag);
KK_CLASS(DraggableRigidbody2DJoint, BodyDrag2D, isUseColliderFilterAllowDrag,
         colliderFilterAllowDrag, maxDragTime, maxDragDistance, OnStartDrag, OnEndDrag);
KK_CLASS(DraggableRigidbody2DTargetJoint, DraggableRigidbody2DJoint, maxForce, dampingRatio,
         frequency, joint);
KK_CLASS(DraggableRigidbody2DSpringJoint, DraggableRigidbody2DJoint, dampingRatio, frequency, joint,
         jointBody);

Vec2 BodyDrag2D::GetMouseWorldPos() { return Vec2(PointerWorldPosition()); }

void BodyDrag2D::OnPointerDown() {
  if (isPreventDrag.Value() || isDragging_) return;
  const Ref<Rigidbody2D> body = Rb();

  // A listener may end the drag at once, or set the gravity that is to come back after it.
  _cachedGravityScale = body->gravityScale;
  isDragging_ = true;
  OnDragStarted();
  if (!isDragging_) return;
  _cachedGravityScale = body->gravityScale;

  // A carried body keeps this offset: at (3, 2) with the pointer at (2, 2) it is (1, 0), so a
  // pointer at (5, 2) later puts the body at (6, 2).
  _offset = body->Position() - GetMouseWorldPos();
  if (!body->IsKinematic()) AttachJoint();
  if (IsTurnedAtPress()) StartTurn();
}

void BodyDrag2D::OnPointerDrag() {
  if (!isDragging_) return;
  if (Rb()->IsKinematic()) Rb()->SetPosition(GetMouseWorldPos() + _offset);
  if (isJointAttached_) OnUpdateDraggingDynamic();
}

void BodyDrag2D::AttachJoint() {
  // A second call in the same drag must stop here, or the held drag values would be saved as the
  // body's own.
  if (isJointAttached_) return;
  joint_ = SetUpJoint();
  isJointAttached_ = true;

  Rigidbody2D& body = *Rb();
  _cacheCenterOfMass = body.centerOfMass;
  cachedDrag_ = body.drag;
  cachedAngularDrag_ = body.angularDrag;
  if (drag >= 0) body.drag = drag;
  if (angularDrag >= 0) body.angularDrag = angularDrag;
  if (isFreezeRotationOnDrag) body.freezeRotation = true;
  if (isUseCenterOfMassAsDragPoint) {
    // Undoing the body's rotation gives the offset in the body's own axes: with the body a quarter
    // turn counterclockwise, (0, 2) becomes (2, 0).
    body.centerOfMass = Rotated(GetMouseWorldPos() - body.Position(), -body.Rotation());
  }
}

void BodyDrag2D::StartTurn() {
  if (!isRotateToSpecificAngleOnDrag || !isDragging_) return;
  // Two turns at once would both set the rotation.
  turn_.Stop();
  turn_ = Start(Turn());
}

void BodyDrag2D::EndDrag() {
  // The flag is cleared before anything else, so a nested call, say from an end listener, returns
  // at once.
  if (!std::exchange(isDragging_, false)) return;
  const bool wasAttached = std::exchange(isJointAttached_, false);
  if (joint_) joint_->SetEnabled(false);
  turn_.Stop();

  const Ref<Rigidbody2D> body = Rb();
  body->gravityScale = _cachedGravityScale;
  body->freezeRotation = false;
  // Scaled first, then limited: a speed of 12 with a multiplier of 0.5 and a limit of 4 becomes 6,
  // then 4.
  const Vec2 velocity = body->Velocity() * velocityMulOnEndRelease;
  body->SetVelocity(clampVelocityOnEndRelease > 0 ? ClampLength(velocity, clampVelocityOnEndRelease)
                                                  : velocity);
  // Listeners run while the body still has its held drag and centre of mass. The body is tested
  // again afterwards, as a listener may have destroyed it.
  OnDragEnded();
  if (wasAttached && body) RestoreBody(*body);
}

// Repeats the sign tests of AttachJoint, so `drag` and `angularDrag` must keep their signs while
// the body is held.
void BodyDrag2D::RestoreBody(Rigidbody2D& body) const {
  body.centerOfMass = _cacheCenterOfMass;
  if (drag >= 0) body.drag = cachedDrag_;
  if (angularDrag >= 0) body.angularDrag = cachedAngularDrag_;
}

Routine BodyDrag2D::Turn() {
  const float from = Rb()->Rotation();
  // The turn takes the short way round: from 350 to 10 the difference is 20, so it runs up to 370.
  const float to = from + DeltaAngle(from, specificAngle);
  // A duration of 0 or less skips the loop, so the division below never meets a zero.
  for (float time = 0; time < durationRotateToSpecificAngle; time += Time::kPhysicsStep) {
    const float fraction =
        std::clamp(angularLerpEase.Evaluate(time / durationRotateToSpecificAngle), 0.f, 1.f);
    Rb()->MoveRotation(Lerp(from, to, fraction));
    co_await NextPhysicsStep();
  }
}

// The caller's field comes in by reference, so a joint added here stays there for the next drag.
// Target and anchor both start under the pointer, which leaves the joint unstretched when it is
// enabled.
Ref<Joint2D> BodyDrag2D::PullWith(Ref<TargetJoint2D>& joint, float maxForce, float dampingRatio,
                                  float frequency) {
  if (!joint) joint = object()->Add<TargetJoint2D>();
  joint->target = GetMouseWorldPos();
  joint->anchor = Vec2(object()->InverseTransformPoint(PointerWorldPosition()));
  joint->maxForce = maxForce;
  joint->dampingRatio = dampingRatio;
  joint->frequency = frequency;
  joint->SetEnabled(true);
  return joint;
}

// Replaces the base defaults of -1, so AttachJoint does change the body's drag for this class.
DraggableRigidbody2D::DraggableRigidbody2D() {
  drag = 10;
  angularDrag = 5;
}

Ref<Joint2D> DraggableRigidbody2D::SetUpJoint() {
  return PullWith(_targetJoint, maxForce, dampingRatio, frequency);
}

void DraggableRigidbody2DJoint::OnPointerDown() {
  const auto isUnderPointer = [](Ref<Collider2D> collider) {
    return collider->OverlapPoint(GetMouseWorldPos());
  };
  // With the filter on, an empty list matches nothing and the press is ignored.
  if (!isUseColliderFilterAllowDrag ||
      std::ranges::any_of(colliderFilterAllowDrag, isUnderPointer)) {
    BodyDrag2D::OnPointerDown();
  }
}

void DraggableRigidbody2DJoint::OnPointerDrag() {
  BodyDrag2D::OnPointerDrag();
  // With a start at 10 and a limit of 2, the drag ends at the first call after 12, not at 12
  // itself.
  const bool tooLong = maxDragTime > 0 && Time::Now() > _timeStartDrag + maxDragTime;
  const bool tooFar =
      maxDragDistance > 0 && Distance(GetMouseWorldPos(), _posStartDrag) > maxDragDistance;
  if (tooLong || tooFar) EndDrag();
}

void DraggableRigidbody2DJoint::OnDragStarted() {
  _timeStartDrag = Time::Now();
  _posStartDrag = GetMouseWorldPos();
  OnStartDrag(this);
}

void DraggableRigidbody2DJoint::OnDragEnded() {
  // Runs before the event, so listeners find a spring already disconnected from the body.
  UpdateJointOnEndDrag();
  OnEndDrag(this);
}

Ref<Joint2D> DraggableRigidbody2DSpringJoint::SetUpJoint() {
  // `joint` alone decides whether the pair is made, so a joint set beforehand needs its
  // `jointBody` set too.
  if (!joint) {
    const Ref<Object> dragger = Object::Create("Rigidbody2D dragger");
    jointBody = dragger->Add<Rigidbody2D>([](Rigidbody2D& body) { body.SetKinematic(true); });
    joint = dragger->Add<SpringJoint2D>();
  }
  joint->object()->SetPosition(PointerWorldPosition());
  jointBody->MovePosition(GetMouseWorldPos());  // in place of a move left over from the last drag
  joint->anchor = Vec2(0);
  // The grabbed spot in the body's own space. The spring's other end is the dragger's origin, also
  // under the pointer, so nothing is stretched at first.
  joint->connectedAnchor = Vec2(object()->InverseTransformPoint(PointerWorldPosition()));
  joint->dampingRatio = dampingRatio;
  joint->frequency = frequency;
  joint->enableCollision = false;
  joint->connectedBody = Rb();
  joint->SetEnabled(true);
  return joint;
}

void DraggableRigidbody2DSpringJoint::UpdateJointOnEndDrag() {
  if (joint) joint->connectedBody = nullptr;  // A kinematic body never needed one.
}

}  // namespace kk
