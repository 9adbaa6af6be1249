// What stands for the components inside Bullet. The components hold the truth; before each step the
// links bring Bullet up to date, so game code never touches it.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/motions.h"
#include "engine/physics3d/collider.h"

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btDiscreteDynamicsWorld;
class btGeneric6DofSpring2Constraint;
class btRigidBody;
class btTransform;
class btVector3;

namespace kk::physics3d {

btVector3 ToBullet(Vec3 v);
btTransform ToBullet(Vec3 position, Quat rotation);
Vec3 FromBullet(const btVector3& v);
std::unique_ptr<btCollisionShape> NewShape(const Primitive& primitive);

// A collider, and its shape in this step.
struct Part {
  Ref<Collider3D> collider;
  Primitive shape;
};

// A body with its solid colliders, or one static collider.
class Solid {
 public:
  Solid(btDiscreteDynamicsWorld& world, Component& source);
  ~Solid();

  static const Solid& Of(const btCollisionObject& body);

  // `parts` are in world space. Returns whether it has been moved or reshaped from outside.
  bool Push(std::vector<Part> parts, Vec3 gravity);
  void Pull(physics::Motions& motions);

  // `index` is the user index of one of its shapes.
  Ref<Collider3D> ColliderAt(int index) const { return parts_.at(index).collider; }
  Vec3 VelocityBeforeStep() const { return velocity_; }
  bool IsDynamic() const { return mass_ > 0; }
  btRigidBody& body() const { return *body_; }
  btTransform CenterOfMassFrame() const;  // in the object's

 private:
  bool IsMadeOf(const std::vector<Part>& parts) const;
  void Rebuild();
  bool Teleport(const Object& object);
  void PushMotion(Rigidbody3D& source, Vec3 gravity);
  btTransform ObjectFrame() const;

  btDiscreteDynamicsWorld& world_;
  Ref<Component> source_;
  std::vector<Part> parts_;  // in the object's frame
  float mass_ = -1;          // 0 when nothing can push it; negative until it is built
  Vec3 center_, velocity_;
  Quat axes_{1, 0, 0, 0};  // of inertia
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
};

// A drive shares its solid, which therefore outlives it.
struct SolidLink {
  SolidLink(btDiscreteDynamicsWorld& world, Component& source)
      : solid(std::make_shared<Solid>(world, source)) {}

  std::shared_ptr<Solid> solid;
};

class DriveLink {
 public:
  explicit DriveLink(btDiscreteDynamicsWorld& world);
  ~DriveLink();

  void Push(const DriveJoint3D& joint, const std::shared_ptr<Solid>& solid);

 private:
  void Release();

  btDiscreteDynamicsWorld& world_;
  std::shared_ptr<Solid> solid_;
  std::unique_ptr<btTransform> grip_;  // in the frame of the body's object
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
};

}  // namespace kk::physics3d
