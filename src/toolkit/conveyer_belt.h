#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/guides.h"

namespace kk {

// Carries objects along x. One that passes an end comes back in at the other.
class ConveyerBelt : public Component, public GuideDrawer {
 public:
  float speed = 1;    // world units a second
  float length = 10;  // centred on the belt's object
  std::vector<Ref<Object>> items;
  Ref<Animator> conveyerAnim;  // Whoever changes `speed` scales this one's to match.

 protected:
  void OnUpdate() override;
  void OnDrawGuides() override;
};

}  // namespace kk
