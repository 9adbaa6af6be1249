#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"

namespace kk {

// Replaces the defaults of 2D physics while it runs. Of several, the newest holds.
class Physics2DSettings : public Component {
 public:
  static constexpr Vec2 kDefaultGravity{0, -9.81f};

  Vec2 gravity = kDefaultGravity;
  // Pairs of layers that neither collide nor trigger each other.
  std::vector<std::array<LayerMask, 2>> ignore;
};

}  // namespace kk
