#pragma once

#include "engine/scene/object.h"

namespace kk {

namespace physics3d {
class Solid;
}

// Makes the 3D colliders on and below its object one solid. The fields may be written at any time.
// Writing the object's transform moves the body and keeps its velocity.
class Rigidbody3D : public Component {
 public:
  bool isKinematic = false;  // moved only by writing its transform
  bool useGravity = true;
  float mass = 1;
  float drag = 0, angularDrag = 0.05f;  // the part of the speed that is lost in a second, roughly

  Vec3 Velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity);
  Vec3 AngularVelocity() const { return spin_ * Degrees(1); }  // about the world's axes
  void SetAngularVelocity(Vec3 degreesPerSecond);
  void Stop();  // clears both velocities and the forces added since the last step

  // These act during the next physics step, on a body that is not kinematic.
  void AddForce(Vec3 force);
  void AddForceAtPosition(Vec3 force, Vec3 worldPoint);

 protected:
  void OnCreate() override;

 private:
  friend class physics3d::Solid;

  Vec3 velocity_, spin_;  // `spin_` is in radians a second.
  Vec3 force_;
  // The part of `force_` that acts at given points, and its moment about the object.
  Vec3 offCenterForce_, moment_;
};

// Pulls a body along with its own object, in position and rotation, as if on springs. It holds the
// body by the spot where the object is when the joint takes hold.
class DriveJoint3D : public Component {
 public:
  Ref<Rigidbody3D> connectedBody;
  float spring = 600;  // force for each unit or radian of error
  float damper = 6;    // force for each unit or radian a second
};

// Replaces the default gravity while it runs. Of several, the newest holds.
class Physics3DSettings : public Component {
 public:
  static constexpr Vec3 kDefaultGravity{0, -9.81f, 0};

  Vec3 gravity = kDefaultGravity;
};

}  // namespace kk
