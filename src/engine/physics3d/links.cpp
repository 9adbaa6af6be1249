/*
 * Mirrors components into Bullet and copies the outcome back. Solid::Push turns world-space parts
 * into the object's frame, rebuilds the body if its mass or shapes changed, teleports it if its
 * object was moved, then loads velocities and forces. Pull hands the stepped velocities and pose
 * of a dynamic body back. Bullet moves a body by its centre of mass, so poses are converted
 * between that frame and the object's. DriveLink ties a solid to a joint's pose with springs, and
 * needs the solid pushed first because it reads the body's transform.
 */
#include "engine/physics3d/links.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/physics/checks.h"

namespace kk::physics3d {
namespace {

using physics::CheckRange;

// Poses go through Bullet's frames and back, which leaves rounding errors. An exact comparison
// would take those for a move or a new shape.
constexpr float kTolerance = 1e-4f;
// Bullet's own thresholds would put a slowly tipping domino to sleep.
constexpr float kSleepSpeed = 0.03f;
constexpr float kMaxSpeed = 500;  // units or radians a second

// Quat is built with w first and btQuaternion with w last, so the order changes here and again in
// ToBullet.
Quat RotationOf(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {q.w(), q.x(), q.y(), q.z()};
}

// The slack grows with the size of `a`, as float rounding does: 0.0001 at the origin, 0.0002 at a
// length of 100.
bool IsNear(Vec3 a, Vec3 b) { return Distance(a, b) <= kTolerance * (1 + Length(a) / 100); }
// A quaternion and its negative are the same rotation, so the smaller of the two differences
// counts.
bool IsNear(Quat a, Quat b) {
  return std::min(glm::length(a - b), glm::length(a + b)) <= kTolerance;
}

// Half sizes of 1 give 8 for a box and about 4.19 for a ball.
float Volume(const Primitive& shape) {
  return shape.halfSize.x * shape.halfSize.y * shape.halfSize.z * (shape.isBall ? 4 * kPi / 3 : 8);
}

// Bullet multiplies a velocity by (1 - damping) to the power of the time, so this makes it decay
// as exp(-drag * time). A drag of 1 becomes 0.63 and leaves 37% of the speed after a second; a
// huge drag still stays within Bullet's range of 0 to 1.
float Damping(const char* name, float drag) { return 1 - std::exp(-CheckRange(name, drag, 0)); }

}  // namespace

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

std::unique_ptr<btCollisionShape> NewShape(const Primitive& primitive) {
  if (primitive.isBall) return std::make_unique<btSphereShape>(primitive.halfSize.x);
  return std::make_unique<btBoxShape>(ToBullet(primitive.halfSize));
}

// The body is not in the world yet. `mass_` starts negative, so the first Push finds a difference,
// and Rebuild then adds the body.
Solid::Solid(btDiscreteDynamicsWorld& world, Component& source)
    : world_(world),
      source_(&source),
      compound_(std::make_unique<btCompoundShape>()),
      body_(std::make_unique<btRigidBody>(0, nullptr, compound_.get())) {
  // Contacts hand back only the Bullet object, and Of() gets from it to the solid. The solid must
  // therefore stay at its address.
  body_->setUserPointer(this);
  // PushMotion sets gravity for each body. Without this flag the world would write its own over it
  // whenever the body is added.
  body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  // Bullet calls the contact callback only when one of the two objects carries this flag.
  body_->setCollisionFlags(body_->getCollisionFlags() |
                           btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  body_->setSleepingThresholds(kSleepSpeed, kSleepSpeed);
}

Solid::~Solid() { world_.removeRigidBody(body_.get()); }

const Solid& Solid::Of(const btCollisionObject& body) {
  return *static_cast<const Solid*>(body.getUserPointer());
}

btTransform Solid::CenterOfMassFrame() const { return ToBullet(center_, axes_); }

// The body's transform is the object's frame times the centre of mass frame, so the inverse takes
// the latter off again. With the centre 1 above the object and no rotation, a body at height 5
// gives an object at 4.
btTransform Solid::ObjectFrame() const {
  return body_->getWorldTransform() * CenterOfMassFrame().inverse();
}

// The order matters. Parts become local before they are compared, so moving the whole object is no
// reshaping. Rebuild may shift the centre of mass by which Teleport places the body, and
// PushMotion needs the final centre, mass and inertia.
bool Solid::Push(std::vector<Part> parts, Vec3 gravity) {
  const Object& object = *source_->object();
  const Quat toLocal = Inverse(object.Rotation());
  const Vec3 position = physics::CheckSize("a position", object.Position(), physics::kMaxLength);
  for (Part& part : parts) {
    part.shape.center = toLocal * (part.shape.center - position);
    part.shape.rotation = toLocal * part.shape.rotation;
  }

  // Null when the source is a lone static collider. That and a kinematic body get mass 0, which
  // tells Bullet that no force can move them.
  const auto source = source_.As<Rigidbody3D>();
  const bool dynamic = source && !source->isKinematic;
  const float mass = dynamic ? CheckRange("mass", source->mass, physics::kMinMass) : 0;
  const bool reshaped = mass != mass_ || !IsMadeOf(parts);
  if (reshaped) {
    // Replaced only on a rebuild, so slow changes are measured against what was built and add up
    // until they pass the tolerance.
    parts_ = std::move(parts);
    mass_ = mass;
    Rebuild();
  }
  const bool moved = Teleport(object);
  if (source) PushMotion(*source, gravity);
  return reshaped || moved;
}

// Compares in order, so the same colliders in another order count as a change.
bool Solid::IsMadeOf(const std::vector<Part>& parts) const {
  return std::ranges::equal(parts, parts_, [](const Part& a, const Part& b) {
    return a.collider == b.collider && IsNear(a.shape.center, b.shape.center) &&
           IsNear(a.shape.halfSize, b.shape.halfSize) && IsNear(a.shape.rotation, b.shape.rotation);
  });
}

void Solid::Rebuild() {
  // Bullet files a body as static or dynamic when it is added, so it leaves before its mass
  // changes and comes back afterwards.
  world_.removeRigidBody(body_.get());
  compound_ = std::make_unique<btCompoundShape>();
  shapes_.clear();
  std::vector<float> volumes;
  float volume = 0;
  for (const Part& part : parts_) {
    shapes_.push_back(NewShape(part.shape));
    // The index of this part in `parts_`, which a contact reports and ColliderAt takes.
    shapes_.back()->setUserIndex(static_cast<int>(volumes.size()));
    compound_->addChildShape(ToBullet(part.shape.center, part.shape.rotation),
                             shapes_.back().get());
    volume += volumes.emplace_back(Volume(part.shape));
  }

  // Bullet wants a body's frame at its centre of mass, along its axes of inertia.
  btTransform principal = btTransform::getIdentity();
  // Holds for a dynamic body without colliders: with zero inertia, Bullet would not let it turn.
  btVector3 inertia(mass_, mass_, mass_);
  if (IsDynamic() && !parts_.empty()) {
    // The volumes serve as masses, as if the density were even: with volumes 1 and 3 the centre
    // lies three quarters of the way to the larger part. The inertia comes out for a total mass of
    // `volume`, hence the scaling to `mass_`.
    compound_->calculatePrincipalAxisTransform(volumes.data(), principal, inertia);
    inertia *= mass_ / volume;
    for (int i = 0; i < compound_->getNumChildShapes(); ++i) {
      // The body's origin moves to the centre of mass, so the shapes shift the other way to stay
      // put on the object.
      compound_->updateChildTransform(i, principal.inverse() * compound_->getChildTransform(i));
    }
  }
  center_ = FromBullet(principal.getOrigin());
  axes_ = RotationOf(principal);

  // An empty compound has no bounds.
  static btEmptyShape nothing;
  body_->setCollisionShape(parts_.empty() ? static_cast<btCollisionShape*>(&nothing)
                                          : compound_.get());
  body_->setMassProps(mass_, inertia);
  body_->updateInertiaTensor();
  body_->forceActivationState(ACTIVE_TAG);
  world_.addRigidBody(body_.get());
}

bool Solid::Teleport(const Object& object) {
  const btTransform now = ObjectFrame();
  if (IsNear(FromBullet(now.getOrigin()), object.Position()) &&
      IsNear(RotationOf(now), object.Rotation())) {
    return false;
  }
  body_->setCenterOfMassTransform(ToBullet(object.Position(), object.Rotation()) *
                                  CenterOfMassFrame());
  return true;
}

void Solid::PushMotion(Rigidbody3D& source, Vec3 gravity) {
  // Drops what game code set or added while the body cannot be pushed, so it does not burst out
  // when the body becomes dynamic.
  if (!IsDynamic()) source.Stop();
  // `moment_` is about the object's position, but Bullet turns a body about its centre of mass, so
  // the torque is shifted by the arm between them. A force of 10 along y at x = 3 has moment 30;
  // with the centre at x = 1, 30 - 10 = 20 remains.
  const Vec3 toCenter = FromBullet(body_->getCenterOfMassPosition()) - source.object()->Position();
  const Vec3 force = std::exchange(source.force_, {});
  const Vec3 torque = std::exchange(source.moment_, {}) -
                      Cross(toCenter, std::exchange(source.offCenterForce_, {}));

  // Bullet forgets forces between the parts of a step, so they are applied all at once.
  const Vec3 turn = FromBullet(body_->getInvInertiaTensorWorld() * ToBullet(torque));
  const Vec3 spin = ClampLength(source.spin_ + turn * Time::kPhysicsStep, kMaxSpeed);
  // Kept for contacts: after the step Bullet's velocity already contains the bounce.
  velocity_ = source.velocity_ + force * (body_->getInvMass() * Time::kPhysicsStep);
  velocity_ = ClampLength(velocity_, kMaxSpeed);
  if (!source.useGravity) gravity = Vec3(0);

  // Pull copied these values from Bullet, so an undisturbed body compares equal and may fall or
  // stay asleep. Waking it at each step would prevent that.
  if (velocity_ != FromBullet(body_->getLinearVelocity()) ||
      spin != FromBullet(body_->getAngularVelocity()) ||
      gravity != FromBullet(body_->getGravity())) {
    body_->activate();
  }
  body_->setLinearVelocity(ToBullet(velocity_));
  body_->setAngularVelocity(ToBullet(spin));
  body_->setGravity(ToBullet(gravity));
  body_->setDamping(Damping("drag", source.drag), Damping("angularDrag", source.angularDrag));
}

void Solid::Pull(physics::Motions& motions) {
  // Only a Rigidbody3D source gets a mass above 0, so the cast below has the right type. For other
  // solids the object's transform leads.
  if (!IsDynamic()) return;
  Rigidbody3D& source = *source_.As<Rigidbody3D>();
  source.velocity_ = FromBullet(body_->getLinearVelocity());
  source.spin_ = FromBullet(body_->getAngularVelocity());
  const btTransform frame = ObjectFrame();
  motions.Add(source.object(), FromBullet(frame.getOrigin()), RotationOf(frame));
}

DriveLink::DriveLink(btDiscreteDynamicsWorld& world) : world_(world) {}

DriveLink::~DriveLink() { Release(); }

void DriveLink::Release() {
  if (constraint_) world_.removeConstraint(constraint_.get());
  constraint_.reset();
}

void DriveLink::Push(const DriveJoint3D& joint, const std::shared_ptr<Solid>& solid) {
  constexpr int kAxes = 6;  // three to slide along, three to turn about

  const Vec3 position =
      physics::CheckSize("a position", joint.object()->Position(), physics::kMaxLength);
  const btTransform target = ToBullet(position, joint.object()->Rotation());
  btRigidBody& body = solid->body();
  if (solid != solid_) {
    // The constraint refers to the old solid's body, and `solid_` may be the last to keep that
    // alive, so the constraint goes first.
    Release();
    solid_ = solid;
    // The first two factors make the inverse of the object's frame, so the grip is the target as
    // the object sees it. Kept in that frame, it stays valid when a rebuild shifts the centre of
    // mass.
    grip_ = std::make_unique<btTransform>(solid->CenterOfMassFrame() *
                                          body.getWorldTransform().inverse() * target);
    constraint_ =
        std::make_unique<btGeneric6DofSpring2Constraint>(body, btTransform::getIdentity());
    world_.addConstraint(constraint_.get());
  }

  // A constraint made with one body ties it to a fixed one at the world's origin, so the first
  // frame is in world space and the second in the centre of mass frame. The springs rest where the
  // two coincide.
  constraint_->setFrames(target, solid->CenterOfMassFrame().inverse() * *grip_);
  for (int axis = 0; axis < kAxes; ++axis) {
    constraint_->setLimit(axis, 1, -1);  // Crossed limits leave the axis free.
    constraint_->enableSpring(axis, true);
    constraint_->setStiffness(axis, CheckRange("spring", joint.spring, 0));
    constraint_->setDamping(axis, CheckRange("damper", joint.damper, 0));
  }
  // A sleeping body would not follow the target.
  body.activate();
}

}  // namespace kk::physics3d
