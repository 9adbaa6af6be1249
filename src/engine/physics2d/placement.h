#pragma once

#include "engine/base/math.h"

namespace kk {
class Object;
}

namespace kk::physics2d {

// An affine map of the plane.
struct Placement {
  static Placement Of(const Object& object);  // local to world, seen along z

  Vec2 operator()(Vec2 point) const { return origin + right * point.x + up * point.y; }
  bool operator==(const Placement&) const = default;
  bool IsNear(const Placement& other) const;

  Vec2 right{1, 0}, up{0, 1}, origin;
};

// Where an object stands and how it is turned, without its scale.
struct Pose {
  static Pose Of(const Object& object);

  // The same map, but ending in this pose's frame and not in the world's.
  Placement Relative(const Placement& world) const;

  Vec2 position;
  float degrees = 0;
};

// The rotation that turns `object` about z until its pose has that angle, and keeps any flip.
Quat TurnedTo(const Object& object, float degrees);

// Equal but for the rounding that a trip through the transforms brings.
bool IsNear(Vec2 a, Vec2 b);

}  // namespace kk::physics2d
