// Searches among the running 3D colliders, triggers included, as their transforms are right now.
#pragma once

#include <vector>

#include "engine/physics3d/collider.h"

namespace kk {

struct RaycastHit3D {
  explicit operator bool() const { return static_cast<bool>(collider); }

  Ref<Collider3D> collider;  // missing when nothing was hit
  Vec3 point;
  float distance = 0;
};

namespace physics3d {

// Nearest first, at any distance. A collider around the origin is not hit.
std::vector<RaycastHit3D> RaycastAll(Vec3 origin, Vec3 direction,
                                     LayerMask layers = LayerMask::All());
RaycastHit3D Raycast(Vec3 origin, Vec3 direction, LayerMask layers = LayerMask::All());

}  // namespace physics3d
}  // namespace kk
