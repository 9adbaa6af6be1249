/*
 * Casts rays by plain geometry instead of asking Bullet, so the result does not wait for a physics
 * step. RaycastAll gives the ray a unit direction, Enter moves it into each shape's frame, and the
 * entry distances that are not negative are sorted. Raycast takes the first of them.
 */
#include "engine/physics3d/queries.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "engine/physics/checks.h"
#include "engine/scene/world.h"

namespace kk::physics3d {
namespace {

// Both take the ray in the shape's own frame, and give the distance at which its line enters.
std::optional<float> EnterBall(Vec3 origin, Vec3 direction, float radius) {
  // Relies on a unit direction. From x = -5 towards +x with radius 1, the line is nearest the
  // centre at 5, half its chord is 1, and it enters at 4.
  const float nearest = -Dot(origin, direction);
  const float halfChordSquared = radius * radius - SqrLength(origin + direction * nearest);
  if (halfChordSquared < 0) return {};
  return nearest - std::sqrt(halfChordSquared);
}

std::optional<float> EnterBox(Vec3 origin, Vec3 direction, Vec3 halfSize) {
  float enter = -std::numeric_limits<float>::infinity(), leave = -enter;
  for (int axis = 0; axis < 3; ++axis) {
    // A line parallel to these two faces never crosses them, and dividing would fail; it misses if
    // it runs outside them.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > halfSize[axis]) return {};
      continue;
    }
    const float facing = halfSize[axis] * Sign(direction[axis]);
    enter = std::max(enter, (-facing - origin[axis]) / direction[axis]);
    leave = std::min(leave, (facing - origin[axis]) / direction[axis]);
  }
  // The line is inside between its last entry and its first exit over the axes. If the exit comes
  // first, it passes by.
  if (enter > leave) return {};
  return enter;
}

std::optional<float> Enter(const Primitive& shape, Vec3 origin, Vec3 direction) {
  const Quat toLocal = Inverse(shape.rotation);
  origin = toLocal * (origin - shape.center);
  direction = toLocal * direction;
  return shape.isBall ? EnterBall(origin, direction, shape.halfSize.x)
                      : EnterBox(origin, direction, shape.halfSize);
}

}  // namespace

std::vector<RaycastHit3D> RaycastAll(Vec3 origin, Vec3 direction, LayerMask layers) {
  physics::CheckSize("a ray's origin", origin);
  direction = Normalized(physics::CheckSize("a ray's direction", direction));
  std::vector<RaycastHit3D> hits;
  if (direction == Vec3(0)) return hits;

  World::ForEachRunning<Collider3D>([&](Collider3D& collider) {
    if (!layers.Contains(collider.object()->layer)) return;
    Guard(typeid(collider), [&] {
      const auto distance = Enter(collider.WorldShape(), origin, direction);
      // An empty optional compares less than any number, so this drops misses as well as shapes
      // entered behind the origin.
      if (distance >= 0.f) hits.push_back({&collider, origin + direction * *distance, *distance});
    });
  });
  std::ranges::stable_sort(hits, {}, &RaycastHit3D::distance);
  return hits;
}

RaycastHit3D Raycast(Vec3 origin, Vec3 direction, LayerMask layers) {
  const auto hits = RaycastAll(origin, direction, layers);
  return hits.empty() ? RaycastHit3D() : hits.front();
}

}  // namespace kk::physics3d
