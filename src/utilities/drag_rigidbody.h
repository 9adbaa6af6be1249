#pragma once

#include "engine/pointer/pointer.h"
#include "engine/render/camera.h"

namespace kk {

// Drags 3D bodies of the layer "Interactive" on a spring, at the depth at which they were grabbed.
class DragRigidbody : public Component, public PointerListener {
 public:
  float force = 600, damping = 6;  // of the spring
  Ref<Object> jointTrans;          // the spring's moving end; there only during a drag

  // The pointer calls these; so may any other input. The z of a screen position is ignored.
  void HandleInputBegin(Vec3 screenPosition);
  void HandleInput(Vec3 screenPosition);
  void HandleInputEnd(Vec3 screenPosition);

 private:
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;

  float dragDepth = 0;
};

// For perspective cameras. A depth is measured in front of the camera, along its view.
namespace CameraPlane {

// The horizontal and the vertical angle from the camera's axis, in radians.
Vec2 ViewportPointToAngle(Ref<const Camera> cam, Vec2 ViewportCord);
Vec3 ViewportToWorldPlanePoint(Ref<const Camera> theCamera, float zDepth, Vec2 viewportCord);
Vec3 ScreenToWorldPlanePoint(Ref<const Camera> camera, float zDepth, Vec3 screenCoord);
float CameraToPointDepth(Ref<const Camera> cam, Vec3 point);

// The angle whose tangent is that proportion of the tangent of `angle`; both in degrees.
float AngleProportion(float angle, float proportion);

}  // namespace CameraPlane
}  // namespace kk
