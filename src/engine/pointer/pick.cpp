/*
 * Finds the object that a press at a screen point reaches. The point becomes a ray from the main
 * camera, which is tried on the running 2D colliders and on the 3D ones separately; each search
 * yields a receiver and its distance along that same ray, and the nearer one wins. Colliders that
 * lead to no listener drop out before any comparison, so they never block what lies behind them.
 */
#include <optional>

#include "engine/physics/contact_tracker.h"
#include "engine/physics2d/collider.h"
#include "engine/physics3d/queries.h"
#include "engine/pointer/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/scene/world.h"

namespace kk::pointer {
namespace {

struct Hit {
  Ref<Object> receiver;
  float distance = 0;  // along the ray
};

struct FlatHit {
  Hit hit;
  float miss;  // how far outside its shape, within its padding
  DrawOrder order;
};

template <class Collider>
Ref<Object> ReceiverOf(const Collider& collider) {
  // Only the collider's own object is asked for its layer, not the owner that is tried next.
  if (collider.object()->layer == LayerIndex("IgnorePointer")) return {};
  for (const Ref<Object> object : {collider.object(), physics::OwnerOf(collider)}) {
    if (object->Has<PointerListener>()) return object;
  }
  return {};
}

std::optional<FlatHit> Cast(const Ray& ray, const Collider2D& collider, const DrawSorter& sorter) {
  // Where the ray crosses the plane of constant z through the object: from z = -10 along (0, 0,
  // 1), an object at z = 2 is at distance 12.
  const float distance = (collider.object()->Position().z - ray.origin.z) / ray.direction.z;
  const Vec2 point(ray.At(distance));
  if (!collider.WorldShape().IsWithin(collider.padding, point) || !collider.IsLive()) return {};
  const Ref<Object> receiver = ReceiverOf(collider);
  if (!receiver) return {};
  return FlatHit{{receiver, distance},
                 Distance(collider.ClosestPoint(point), point),
                 sorter.Of(*collider.object())};
}

// Padding makes a small thing easier to hit than what it lies on, but must not take presses from
// its padded neighbours: among those the nearest wins, and only then does the top-most.
Hit Pick2D(const Ray& ray, const DrawSorter& sorter) {
  std::optional<FlatHit> padded, plain;
  World::ForEachRunning<Collider2D>([&](const Collider2D& collider) {
    const auto found = Cast(ray, collider, sorter);
    if (!found) return;
    auto& best = collider.padding > 0 ? padded : plain;
    // The smaller miss wins, and draw order settles only equal misses.
    if (!best || found->miss < best->miss ||
        (found->miss == best->miss && found->order > best->order)) {
      best = found;
    }
  });
  // Here only draw order counts: a padded button of order 5 that was missed by a little still
  // beats a panel of order 2 that was hit squarely, but loses to a panel of order 6.
  if (padded && (!plain || padded->order > plain->order)) return padded->hit;
  return plain ? plain->hit : Hit();
}

Hit Pick3D(const Ray& ray) {
  // The first hit with a receiver is taken, so this relies on the hits coming nearest first.
  for (const RaycastHit3D& hit : physics3d::RaycastAll(ray.origin, ray.direction)) {
    if (const Ref<Object> receiver = ReceiverOf(*hit.collider)) return {receiver, hit.distance};
  }
  return {};
}

}  // namespace

Ref<Object> Pick(Vec2 screenPoint) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  const Ray ray = camera->ScreenRay(screenPoint);
  const Hit flat = Pick2D(ray, DrawSorter(camera)), solid = Pick3D(ray);
  // At equal distances the flat one wins.
  const bool solidInFront = solid.receiver && (!flat.receiver || solid.distance < flat.distance);
  return solidInFront ? solid.receiver : flat.receiver;
}

}  // namespace kk::pointer
