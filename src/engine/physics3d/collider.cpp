/*
 * Works out the place and size of a 3D collider in the world. The base class asks the virtual
 * Scaled for the size, then adds limits, centre and rotation in the same way for boxes and balls.
 */
#include "engine/physics3d/collider.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/checks.h"
#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(Collider3D, Component, isTrigger, center, friction, bounciness);
KK_CLASS(BoxCollider3D, Collider3D, size);
KK_CLASS(SphereCollider3D, Collider3D, radius);

physics3d::Primitive Collider3D::WorldShape() const {
  constexpr float kMinHalfSize = 1e-3f;  // A flat box still has to be a solid.

  // The scale loses its sign, so a mirrored object keeps its colliders' size.
  physics3d::Primitive shape = Scaled(glm::abs(object()->Scale()));
  physics::CheckSize("a collider's size", shape.halfSize, physics::kMaxLength);
  // Negative sizes are accepted as positive: a box of (-2, 0, 2) gets half sizes (1, 0.001, 1).
  shape.halfSize = glm::max(glm::abs(shape.halfSize), kMinHalfSize);
  shape.center = object()->TransformPoint(center);
  physics::CheckSize("a collider's centre", shape.center, physics::kMaxLength);
  shape.rotation = object()->Rotation();
  return shape;
}

physics3d::Primitive BoxCollider3D::Scaled(Vec3 scale) const {
  return {.halfSize = size * scale / 2.f};
}

physics3d::Primitive SphereCollider3D::Scaled(Vec3 scale) const {
  // A radius of 0.5 under a scale of (1, 3, 2) becomes 1.5.
  return {.isBall = true, .halfSize = Vec3(radius * std::max({scale.x, scale.y, scale.z}))};
}

}  // namespace kk
