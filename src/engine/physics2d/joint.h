// A joint acts on the Rigidbody2D of its own object while it is enabled. Its fields may be written
// at any time. Anchors are in the local space of their objects.
#pragma once

#include <optional>

#include "engine/physics2d/rigidbody.h"

namespace kk {

class Joint2D : public Component {
 public:
  Vec2 anchor;

 protected:
  Joint2D() = default;
};

// Ties its body to another, or to the world.
class AnchoredJoint2D : public Joint2D {
 public:
  Ref<Rigidbody2D> connectedBody;
  // In world space when there is no connected body. When unset, it is the spot under `anchor` at
  // the moment that the joint takes hold.
  std::optional<Vec2> connectedAnchor;
  bool enableCollision = false;  // between the two bodies

 protected:
  AnchoredJoint2D() = default;
};

// Keeps the two anchors together and lets the bodies turn.
class HingeJoint2D : public AnchoredJoint2D {
 public:
  // The least and the most that its body may turn against the other, in degrees counter-clockwise
  // from how they stood when the joint took hold.
  std::optional<Vec2> limits;
};

class SpringJoint2D : public AnchoredJoint2D {
 public:
  float distance = 0;      // between the anchors, at rest
  float frequency = 1;     // in hertz; 0 makes it a rigid rod
  float dampingRatio = 0;  // 1 just stops it from swinging; more counts as 1
};

// Pulls the anchor toward a point of the world.
class TargetJoint2D : public Joint2D {
 public:
  std::optional<Vec2> target;  // by default, where the anchor is when the joint takes hold
  float maxForce = 1000;
  float frequency = 5;     // in hertz
  float dampingRatio = 1;  // 1 just stops it from swinging; more counts as 1
};

}  // namespace kk
