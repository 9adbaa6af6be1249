/*
 * Answers ray and overlap queries by testing the world shape of the running 2D colliders one after
 * another. The queries lead to Search, which filters by layer, by the caller's test and by
 * liveness, and sorts by depth; the ray queries then sort again by distance. Point and single-hit
 * forms are special cases of the circle and ray forms, so their edge cases follow from those.
 */
#include "engine/physics2d/queries.h"

#include <algorithm>

#include "engine/physics/checks.h"
#include "engine/render/draw_order.h"
#include "engine/scene/world.h"

namespace kk::physics2d {
namespace {

using physics::CheckSize;

bool IsInFront(Ref<Collider2D> a, Ref<Collider2D> b) {
  const float depthA = a->object()->Position().z, depthB = b->object()->Position().z;
  return depthA != depthB ? depthA < depthB : DrawOrderOf(a->object()) > DrawOrderOf(b->object());
}

template <class Test>
std::vector<Ref<Collider2D>> Search(LayerMask layers, Test test) {
  std::vector<Ref<Collider2D>> found;
  World::ForEachRunning<Collider2D>([&](Collider2D& collider) {
    if (layers.Contains(collider.object()->layer) && test(collider.WorldShape()) &&
        collider.IsLive()) {
      found.push_back(&collider);
    }
  });
  // Stable, so colliders that tie on depth and draw order keep the order in which the World visits
  // them.
  std::ranges::stable_sort(found, IsInFront);
  return found;
}

}  // namespace

std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                     LayerMask layers) {
  CheckSize("a ray's origin", origin);
  direction = Normalized(CheckSize("a ray's direction", direction));
  physics::CheckRange("a ray's length", distance, 0, kEndless);

  const auto cast = [&](const Shape& shape) { return shape.Raycast(origin, direction, distance); };
  std::vector<RaycastHit2D> hits;
  for (const auto collider : Search(layers, cast)) {
    // Search kept only colliders for which this same cast gave a hit, so the result can be
    // dereferenced unchecked.
    const ShapeHit hit = *cast(collider->WorldShape());
    hits.push_back({collider, origin + direction * hit.distance, hit.normal, hit.distance});
  }
  // Has to be stable to keep the depth order from Search: of two colliders around the origin, both
  // at distance 0, the one with the lower z stays first.
  std::ranges::stable_sort(hits, {}, &RaycastHit2D::distance);
  return hits;
}

RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
  const auto hits = RaycastAll(origin, direction, distance, layers);
  return hits.empty() ? RaycastHit2D() : hits.front();
}

std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 point, LayerMask layers) {
  return OverlapCircleAll(point, 0, layers);
}

Ref<Collider2D> OverlapPoint(Vec2 point, LayerMask layers) {
  return Raycast(point, {0, 0}, 0, layers).collider;
}

std::vector<Ref<Collider2D>> OverlapCircleAll(Vec2 center, float radius, LayerMask layers) {
  CheckSize("a point", center);
  CheckSize("a radius", radius);
  return Search(layers, [&](const Shape& shape) { return shape.IsWithin(radius, center); });
}

std::vector<Ref<Collider2D>> OverlapCollider(Ref<const Collider2D> collider, LayerMask layers) {
  const Shape& own = collider->WorldShape();
  // Tells the collider from the others by the address of its shape, so WorldShape has to return a
  // reference to the same object on each call.
  return Search(layers, [&](const Shape& shape) { return &shape != &own && own.Overlaps(shape); });
}

}  // namespace kk::physics2d
