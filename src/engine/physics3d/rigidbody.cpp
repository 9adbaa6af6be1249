/*
 * Registers the 3D physics components and gathers the velocities and forces that game code sets.
 * Nothing moves here: Solid reads the values at the next physics step and empties the force sums.
 */
#include "engine/physics3d/rigidbody.h"

#include "engine/physics/checks.h"
#include "engine/physics3d/simulation.h"
#include "engine/scene/describe.h"

namespace kk {

using physics::CheckSize;

KK_CLASS(Rigidbody3D, Component, isKinematic, useGravity, mass, drag, angularDrag, SetVelocity,
         Stop);
KK_CLASS(DriveJoint3D, Component, connectedBody, spring, damper);
KK_CLASS(Physics3DSettings, Component, gravity);

void Rigidbody3D::OnCreate() { World::Get<physics3d::Simulation>(); }

void Rigidbody3D::SetVelocity(Vec3 velocity) { velocity_ = CheckSize("a velocity", velocity); }

void Rigidbody3D::SetAngularVelocity(Vec3 degreesPerSecond) {
  spin_ = CheckSize("an angular velocity", degreesPerSecond) * Radians(1);
}

void Rigidbody3D::Stop() { velocity_ = spin_ = force_ = offCenterForce_ = moment_ = Vec3(0); }

void Rigidbody3D::AddForce(Vec3 force) { force_ += CheckSize("a force", force); }

void Rigidbody3D::AddForceAtPosition(Vec3 force, Vec3 worldPoint) {
  const Vec3 arm = CheckSize("a point", worldPoint, physics::kMaxLength) - object()->Position();
  AddForce(force);
  // AddForce has already counted this force in `force_`. The separate sum lets Solid move the
  // moment from the object's position to the centre of mass.
  offCenterForce_ += force;
  moment_ += Cross(arm, force);
}

}  // namespace kk
