#pragma once

#include <optional>

#include "engine/physics2d/collider.h"

namespace kk {

// Turns an object across the edge collider of this one, at the place where a follower is near it.
// Away from the path it turns back upright.
class RotateOnPath : public Component {
 public:
  Ref<Object> posTransform;     // the follower
  Ref<Object> rotTransform;     // what is turned
  float smoothRotation = 5;     // the share of the way, per second
  float rotationThreshold = 1;  // how far from the path the follower may be

 protected:
  void OnCreate() override { pathCollider = Get<EdgeCollider2D>(); }
  void OnUpdate() override;

 private:
  std::optional<float> TargetAngle() const;  // none where the path has no direction

  Ref<EdgeCollider2D> pathCollider;
};

}  // namespace kk
