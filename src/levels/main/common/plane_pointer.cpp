/*
 * Casts a ray from the main camera through the pointer to find a point on the floor.
 */
#include "levels/main/common/plane_pointer.h"

#include "engine/input/input.h"
#include "engine/physics3d/queries.h"
#include "engine/render/camera.h"

namespace kk {

Vec3 PointerOnPlane(float depth) {
  const Ref<Camera> camera = Camera::Main();
  const Vec2 pointer = input::PointerPosition();
  const Ray ray = camera->ScreenRay(pointer);
  const int plane = LayerIndex("Plane");
  for (const RaycastHit3D& hit : physics3d::RaycastAll(ray.origin, ray.direction)) {
    // Hits on other layers are passed over, so things standing on the floor don't block it.
    if (hit.collider->object()->layer == plane) return hit.point;
  }
  return camera->ScreenToWorld(Vec3(pointer, depth));
}

}  // namespace kk
