// The shapes of 3D physics. A collider belongs to the nearest Rigidbody3D on or above its object,
// or else is static. It follows its object's scale. Its fields may be written at any time.
#pragma once

#include "engine/physics3d/rigidbody.h"

namespace kk {

namespace physics3d {

// A box or a ball, in place.
struct Primitive {
  bool isBall = false;
  Vec3 center;
  Quat rotation{1, 0, 0, 0};
  Vec3 halfSize;  // a ball's radius, three times
};

}  // namespace physics3d

class Collider3D : public Component {
 public:
  bool isTrigger = false;  // reports overlaps and stops nothing
  Vec3 center;
  float friction = 0.6f;  // Two colliders use the mean of theirs,
  float bounciness = 0;   // and of this, which runs from 0 to 1.

  Ref<Rigidbody3D> AttachedBody() const { return object()->GetInParent<Rigidbody3D>(); }
  bool IsLive() const { return IsRunning(); }
  physics3d::Primitive WorldShape() const;  // Throws when a number is wild.

 private:
  virtual physics3d::Primitive Scaled(Vec3 scale) const = 0;
};

class BoxCollider3D : public Collider3D {
 public:
  Vec3 size{1};

 private:
  physics3d::Primitive Scaled(Vec3 scale) const override;
};

// Stays round: it grows with the largest of its object's scales.
class SphereCollider3D : public Collider3D {
 public:
  float radius = 0.5f;

 private:
  physics3d::Primitive Scaled(Vec3 scale) const override;
};

}  // namespace kk
