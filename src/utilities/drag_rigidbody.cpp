/*
 * A press casts a ray into the scene and, on a hit, ties the body by a spring joint to a new
 * object at the hit point. Later pointer positions move only that object, across the plane at the
 * stored depth, and the spring pulls the body after it. The release destroys the object, and with
 * it the joint. The CameraPlane functions turn screen positions into world points for this.
 */
#include "utilities/drag_rigidbody.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics3d/queries.h"
#include "engine/scene/describe.h"
#include "engine/scene/screen.h"

namespace kk {

KK_CLASS(DragRigidbody, Component, force, damping, HandleInputBegin, HandleInput, HandleInputEnd);

void DragRigidbody::HandleInputBegin(Vec3 screenPosition) {
  const Ray ray = Camera::Main()->ScreenRay(Vec2(screenPosition));
  // Bodies on the layer "IgnorePointer" let the ray through. Any other body in front still blocks
  // it, since only the first hit is looked at.
  const LayerMask pressable{~LayerMask::Of("IgnorePointer").bits};
  const RaycastHit3D hit = physics3d::Raycast(ray.origin, ray.direction, pressable);
  if (!hit || hit.collider->object()->layer != LayerIndex("Interactive")) return;

  Destroy(jointTrans);  // A drag that was never ended would hold its body for good.
  dragDepth = CameraPlane::CameraToPointDepth(Camera::Main(), hit.point);
  jointTrans = Object::Create("Attachment Point");
  jointTrans->SetPosition(hit.point);
  jointTrans->Add<DriveJoint3D>([&](DriveJoint3D& joint) {
    joint.connectedBody = hit.collider->AttachedBody();
    joint.spring = force;
    joint.damper = damping;
  });
}

void DragRigidbody::HandleInput(Vec3 screenPosition) {
  if (!jointTrans) return;
  jointTrans->SetPosition(
      CameraPlane::ScreenToWorldPlanePoint(Camera::Main(), dragDepth, screenPosition));
}

void DragRigidbody::HandleInputEnd(Vec3 /*screenPosition*/) { Destroy(jointTrans); }

void DragRigidbody::OnPointerDown() { HandleInputBegin(Vec3(input::PointerPosition(), 0)); }
void DragRigidbody::OnPointerDrag() { HandleInput(Vec3(input::PointerPosition(), 0)); }
void DragRigidbody::OnPointerUp() { HandleInputEnd(Vec3(input::PointerPosition(), 0)); }

namespace CameraPlane {
namespace {

// Where a viewport point lies one unit in front of the camera.
Vec2 Slopes(const Camera& camera, Vec2 viewport) {
  // Half the height of the view one unit ahead. With a field of view of 90 and an aspect of 2 it
  // is 1, so the viewport point (1, 0.5) gives the slopes (2, 0).
  const float halfHeight = std::tan(Radians(camera.fieldOfView / 2));
  return (viewport * 2.f - 1.f) * Vec2(camera.Aspect(), 1) * halfHeight;
}

}  // namespace

Vec2 ViewportPointToAngle(Ref<const Camera> cam, Vec2 ViewportCord) {
  const Vec2 slopes = Slopes(*cam, ViewportCord);
  return {std::atan(slopes.x), std::atan(slopes.y)};
}

Vec3 ViewportToWorldPlanePoint(Ref<const Camera> theCamera, float zDepth, Vec2 viewportCord) {
  // The scaling comes before the transform, so zDepth is measured along the view and not along the
  // slanted ray: slopes (2, 0) at depth 3 give the local point (6, 0, 3).
  return theCamera->object()->TransformPoint(Vec3(Slopes(*theCamera, viewportCord), 1) * zDepth);
}

Vec3 ScreenToWorldPlanePoint(Ref<const Camera> camera, float zDepth, Vec3 screenCoord) {
  return ViewportToWorldPlanePoint(camera, zDepth, Vec2(screenCoord) / Screen::Size());
}

float CameraToPointDepth(Ref<const Camera> cam, Vec3 point) {
  return cam->object()->InverseTransformPoint(point).z;
}

float AngleProportion(float angle, float proportion) {
  // Half of 45 degrees in this sense is about 26.6, as the tangent goes from 1 to 0.5.
  return Degrees(std::atan(std::tan(Radians(angle)) * proportion));
}

}  // namespace CameraPlane
}  // namespace kk
