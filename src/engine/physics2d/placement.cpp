/*
 * Reads an object's 3D transform as maps of the plane. Placement keeps scale and flip, Pose only
 * position and angle; Relative expresses the one in the frame of the other, so what remains is
 * what a rigid body cannot carry.
 */
#include "engine/physics2d/placement.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/object.h"

namespace kk::physics2d {

Placement Placement::Of(const Object& object) {
  const Mat4& matrix = object.Matrix();
  return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])};
}

bool Placement::IsNear(const Placement& other) const {
  return physics2d::IsNear(right, other.right) && physics2d::IsNear(up, other.up) &&
         physics2d::IsNear(origin, other.origin);
}

Pose Pose::Of(const Object& object) { return {object.Position2D(), AngleOf(Vec2(object.Right()))}; }

Placement Pose::Relative(const Placement& world) const {
  return {Rotated(world.right, -degrees), Rotated(world.up, -degrees),
          Rotated(world.origin - position, -degrees)};
}

Quat TurnedTo(const Object& object, float degrees) {
  // Only the difference is applied, about the world's z, so tilts that flip the object survive.
  const float turn = DeltaAngle(Pose::Of(object).degrees, degrees);
  return glm::normalize(RotationZ(turn) * object.Rotation());
}

bool IsNear(Vec2 a, Vec2 b) {
  constexpr float kAbsolute = 1e-4f, kRelative = 1e-6f;
  // The tolerance grows with the distance from the origin, as float rounding does: 0.0001 near it,
  // 0.0002 at length 100.
  return Distance(a, b) <= kAbsolute + kRelative * Length(a);
}

}  // namespace kk::physics2d
