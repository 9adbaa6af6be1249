// Searches among the live 2D colliders, triggers included, as their transforms are right now.
#pragma once

#include <limits>
#include <vector>

#include "engine/physics2d/collider.h"

namespace kk {

struct RaycastHit2D {
  explicit operator bool() const { return static_cast<bool>(collider); }

  Ref<Collider2D> collider;  // missing when nothing was hit
  Vec2 point, normal;
  float distance = 0;
};

namespace physics2d {

inline constexpr float kEndless = std::numeric_limits<float>::infinity();

// Nearest first. A collider around the origin is hit at distance 0, and those alone are hit when
// `direction` or `distance` is zero. Equal distances are ordered as overlaps are.
std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kEndless,
                                     LayerMask layers = LayerMask::All());
RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kEndless,
                     LayerMask layers = LayerMask::All());

// Overlaps come by rising z, and at equal z the one that is drawn on top comes first.
std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 point, LayerMask layers = LayerMask::All());
Ref<Collider2D> OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All());
std::vector<Ref<Collider2D>> OverlapCircleAll(Vec2 center, float radius,
                                              LayerMask layers = LayerMask::All());
// All the others that overlap `collider`.
std::vector<Ref<Collider2D>> OverlapCollider(Ref<const Collider2D> collider,
                                             LayerMask layers = LayerMask::All());

}  // namespace physics2d
}  // namespace kk
