/*
 * OnUpdate takes the sheet from idle to dragging and back, or on to detached, which is final. A
 * press becomes a point on the sheet and then a new pin point and drag point, mirrored across the
 * present fold. After that the finger moves only the drag point, and the mesh is made anew from
 * the pair. Pointer positions are kept in pixels, fold points in the sheet's local space, and the
 * fall runs in world space.
 */
#include "utilities/fold_drag.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/scene/screen.h"
#include "utilities/gizmos.h"

namespace kk {

KK_CLASS(FoldDrag, Component, meshFold, mainDragableAngle, rangeDragableAngle,
         blockRadiusFromPinPoint, extrudeTouchDragableRadius, requiredMeshesDetached,
         dampingMulByMouseDistanceTraveledInScaledViewportSpace,
         vibrateIntervalByMouseDistanceTraveledInScaledViewportSpace, vibrateType,
         audioSourceDragging, volumeMapToDeltaLocalDragPointChangedDistance, lerpVolume,
         velocityFallRange, constForce, positionYDisableObject, shakeMagnitude, shakeDuration,
         shakeVibrato, Shake, FallOutside);
KK_CLASS(MeshFoldDraggable, FoldDrag, onStartDrag, onEndDrag, onDetached);

namespace {

constexpr float kMargin = 0.01f;  // keeps a grabbed point clear of an edge
constexpr Vec3 kLift{0, 0, -1};   // A held sheet is drawn over the others.
constexpr float kFallDepth = -2;

}  // namespace

void FoldDrag::OnUpdate() {
  // This test has to come first: isDragging_ stays true after a detaching, and the release would
  // otherwise announce an end.
  if (isDetached_) return;
  if (!isDragging_) {
    if (input::PointerPressed() && AcceptsPress()) Press();
  } else if (input::PointerHeld()) {
    OnDragging();
  } else {
    OnEndDrag();
  }
}

Vec3 FoldDrag::SheetPoint(Vec2 screenPoint) const {
  const Ray ray = Camera::Main()->ScreenRay(screenPoint);
  const WorldPlane plane = meshFold->MeshPlane();
  const float slope = Dot(ray.direction, plane.normal);
  // Solves the plane's equation along the ray. From z = -10, looking along +z at the plane z = 0,
  // the slope is 1 and the distance 10. A ray parallel to the plane gives its own origin instead
  // of a division by zero.
  const float distance =
      Approximately(slope, 0) ? 0 : -(Dot(ray.origin, plane.normal) + plane.distance) / slope;
  return meshFold->object()->InverseTransformPoint(ray.At(distance));
}

void FoldDrag::Press() {
  const Vec2 point(SheetPoint(input::PointerPosition()));
  // The fold lies midway between pin and drag point, so the nearer of the two tells on which side
  // of it the press is.
  if (!IsNearerTo(point, meshFold->PinPoint(), meshFold->DragPoint())) return TryDrag(point);

  // Where the sheet has been lifted away, a near miss counts as a press just over the fold.
  if (meshFold->GetDistancToFoldLine(point) >= extrudeTouchDragableRadius) return;
  const Vec2 onFold = meshFold->GetProjectedPointToFoldLine(point);
  // With the default radius this lands 0.11 beyond the fold. Its mirror point, the later pin, lies
  // 0.11 on the other side, so the two start 0.22 apart, well outside the blocked radius of 0.1.
  TryDrag(onFold + Normalized(onFold - point) * (blockRadiusFromPinPoint + kMargin));
}

void FoldDrag::TryDrag(Vec2 point) {
  // The flap is the sheet's mirror image, so mirroring the press gives the spot on the flat sheet,
  // where the bounds can be tested.
  const Vec2 pressed = meshFold->GetMirrorPointByFoldLine(point);
  if (!meshFold->IsPointInsideExtrudedBound(pressed, extrudeTouchDragableRadius)) return;
  // Asked only after the bounds test, so a press that misses this sheet shakes no other.
  if (ShakeSheetsInTheWay()) return;
  // Not at every press: the same one may just have made another sheet shake this one.
  _shakeTween.Complete();

  if (audioSourceDragging) {
    audioSourceDragging->volume = 0;
    audioSourceDragging->Play();
  }

  // The two new points mirror each other too, so the fold stays where it is.
  const Vec2 pin = GrabPoint(pressed);
  const Vec3 held(meshFold->GetMirrorPointByFoldLine(pin), 0);
  meshFold->pinPointTransform->SetLocalPosition(Vec3(pin, 0));
  meshFold->dragPointTransform->SetLocalPosition(held);

  const Vec2 heldOnScreen(Camera::Main()->WorldToScreen(meshFold->object()->TransformPoint(held)));
  _prevMouseScreenPosition = _dampedMouseScreenPosition = input::PointerPosition();
  // FollowPointer adds this gap back, so the held point doesn't jump to the finger when the drag
  // begins.
  _offsetMouseScreenPosition = heldOnScreen - input::PointerPosition();
  _mouseDistanceTraveledInScaledViewportSpace = _prevVibrateTime = 0;
  isDragging_ = true;

  object()->Translate(kLift);
  meshFold->GenerateMesh();  // after the lift, which moves its plane
  // Comes last, when the drag's state is complete: a handler may set IsPreventDrag and end the
  // drag right here.
  Announce(Happening::StartDrag);
}

Vec2 FoldDrag::GrabPoint(Vec2 pressed) const {
  return meshFold->IsPointInsideBound(pressed) ? pressed : PulledInside(pressed);
}

Vec2 FoldDrag::PulledInside(Vec2 point) const {
  const Vec2 inside = meshFold->ClampPointToBound(point, -kMargin);
  const Vec2 pin = meshFold->PinPoint();
  return IsNearerTo(inside, meshFold->DragPoint(), pin) ? pin : inside;
}

bool FoldDrag::ShakeSheetsInTheWay() const {
  bool any = false;
  for (const Ref<MeshFoldDraggable> sheet : requiredMeshesDetached) {
    if (sheet->IsDetached()) continue;
    sheet->Shake();
    // No early return, so all the sheets in the way shake together.
    any = true;
  }
  return any;
}

FoldDrag::Pull FoldDrag::FollowPointer() {
  const Vec2 motion = input::PointerPosition() - _prevMouseScreenPosition;
  _prevMouseScreenPosition = input::PointerPosition();

  float& travel = _mouseDistanceTraveledInScaledViewportSpace;
  travel += Length(motion) / Screen::Width();
  // At most one haptic a frame, and the count restarts from the present travel. With an interval
  // of 0.1, a jump from 0 to 0.35 plays one, and the next comes after 0.45.
  if (travel > _prevVibrateTime + vibrateIntervalByMouseDistanceTraveledInScaledViewportSpace) {
    haptics::Play(vibrateType);
    _prevVibrateTime = travel;
  }

  // Only the new motion is scaled, so a change in the curve's value never shifts the distance
  // already covered.
  _dampedMouseScreenPosition +=
      motion * dampingMulByMouseDistanceTraveledInScaledViewportSpace.Evaluate(travel);
  return KeptInSector(SheetPoint(_dampedMouseScreenPosition + _offsetMouseScreenPosition));
}

FoldDrag::Pull FoldDrag::KeptInSector(Vec3 point) const {
  const Vec3 pin = meshFold->pinPointTransform->LocalPosition();
  const Vec2 pull(point - pin);
  const float offCenter = DeltaAngle(mainDragableAngle, AngleOf(pull));
  const float halfRange = rangeDragableAngle / 2;
  // Tested before the limit of 90 degrees, so a range wider than 180 still admits pulls further
  // off than that.
  if (std::abs(offCenter) <= halfRange) return {point, true};
  if (std::abs(offCenter) >= 90) return {point, false};

  // Projects the pull onto the nearer edge. With the angle 0 and a range of 60, a pull of (1, 1)
  // is 45 degrees off; the edge at 30 degrees takes 1.37 of its length, which gives about (1.18,
  // 0.68).
  const Vec2 edge = Direction(mainDragableAngle + Sign(offCenter) * halfRange);
  return {pin + Vec3(edge * Dot(pull, edge), 0), true};
}

void FoldDrag::MoveFold(const Pull& pull) {
  const Vec3 pin = meshFold->pinPointTransform->LocalPosition();
  float volume = 0;
  if (pull.allowed && Distance(pin, pull.point) > blockRadiusFromPinPoint) {
    // Measured before the drag point is overwritten, or it would be 0.
    const float step = Distance(meshFold->DragPoint(), Vec2(pull.point));
    volume = volumeMapToDeltaLocalDragPointChangedDistance.Evaluate(step);
    meshFold->dragPointTransform->SetLocalPosition(pull.point);
    if (!meshFold->GenerateMesh()) Detach();
  }
  if (audioSourceDragging) {
    // A blocked pull has the target 0, so the sound fades out instead of breaking off.
    audioSourceDragging->volume = Lerp(audioSourceDragging->volume, volume, lerpVolume);
  }
}

void FoldDrag::OnEndDrag() {
  StopSound();
  isDragging_ = false;
  // Undoes the lift from TryDrag. A detaching doesn't pass through here; Fall sets the depth
  // itself.
  object()->Translate(-kLift);
  Announce(Happening::EndDrag);
}

void FoldDrag::StopSound() const {
  if (audioSourceDragging) audioSourceDragging->Stop();
}

void FoldDrag::Detach() {
  // Set before the event, so a handler that sets IsPreventDrag causes no end of the drag.
  isDetached_ = true;
  Announce(Happening::Detached);
  StopSound();
  FallOutside();
}

void FoldDrag::FallOutside() {
  const Vec3 direction = Normalized(meshFold->dragPointTransform->Position() -
                                    meshFold->pinPointTransform->Position());
  Start(Fall(Vec2(direction) * Random().Range(velocityFallRange.x, velocityFallRange.y)));
}

Routine FoldDrag::Fall(Vec2 velocity) {
  object()->SetPosition(Vec3(object()->Position2D(), kFallDepth));
  while (true) {
    // The velocity changes before the position does. With the default force and a frame of 0.1
    // seconds, (0, 8) becomes (0, 3), and the sheet rises by 0.3.
    velocity += constForce * Time::Delta();
    object()->Translate(Vec3(velocity * Time::Delta(), 0));
    // The loop's only way out, so velocity and force must in time lead below this height.
    if (object()->Position().y < positionYDisableObject) break;
    co_await NextFrame();
  }
  object()->SetActive(false);
}

void FoldDrag::Shake() {
  // Finishes the running shake first, so that two never move the sheet at once.
  _shakeTween.Complete();
  _shakeTween = tween::ShakePosition(object(), Vec3(shakeMagnitude), shakeDuration,
                                     {.vibrato = shakeVibrato});
}

void FoldDrag::OnDrawGuides() {
  const Ref<Object> sheet = meshFold->object();
  // The sheet's scale is left out, so the drawn sector keeps its size and its angles.
  guides::SetMatrix(Compose(sheet->Position(), sheet->Rotation(), Vec3(1)));
  GizmoUtility::DrawAngleRangeWithAnchor(mainDragableAngle, rangeDragableAngle, colors::kGreen);
}

}  // namespace kk
