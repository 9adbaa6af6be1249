#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace kk {

namespace physics2d {
class BodyLink;

struct MassProperties {
  float mass = 1;
  Vec2 center;
  float inertia = 1;  // about the centre; 0 when the body cannot turn
  bool operator==(const MassProperties&) const = default;
};
}  // namespace physics2d

enum class BodyType {
  Dynamic,    // moved by gravity, forces, joints and collisions
  Kinematic,  // moved only by its velocity, by MovePosition and by writing its transform
  Static,
};

enum class ForceMode {
  Force,    // acts during the next physics step
  Impulse,  // changes the velocity at once
};

// Makes the colliders on and below its object one solid. The fields may be written at any time,
// in contact callbacks too. Writing the object's transform moves the body and keeps its velocity.
// Angles are in degrees, counter-clockwise. Nothing moves faster than 100 units a second.
class Rigidbody2D : public Component {
 public:
  BodyType bodyType = BodyType::Dynamic;
  bool simulated = true;  // When false, its colliders are hidden from queries and the pointer too.
  float mass = 1;
  float gravityScale = 1;
  float drag = 0, angularDrag = 0.05f;  // the part of the speed that is lost in a second, roughly
  bool freezeX = false, freezeY = false, freezeRotation = false;
  std::optional<Vec2> centerOfMass;  // from the object, along its axes; by default its colliders'
  bool continuous = false;           // never passes through other dynamic bodies, however fast

  bool IsKinematic() const { return bodyType == BodyType::Kinematic; }
  void SetKinematic(bool kinematic);  // or else dynamic
  bool IsSimulated() const { return simulated && Enabled() && object()->IsActive(); }
  Vec2 CenterOfMass() const { return Mass().center; }

  Vec2 Position() const { return object()->Position2D(); }
  void SetPosition(Vec2 position) { object()->SetPosition(position); }
  float Rotation() const;  // not wrapped: it counts whole turns
  void SetRotation(float degrees);

  // Travels there during the next physics step, pushing dynamic bodies out of the way.
  void MovePosition(Vec2 position);
  void MoveRotation(float degrees);

  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity);
  float AngularVelocity() const { return Degrees(spin_); }
  void SetAngularVelocity(float degreesPerSecond);
  Vec2 PointVelocity(Vec2 worldPoint) const;
  void Stop();  // clears both velocities and the forces added since the last step

  // These act on a simulated, dynamic body only.
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vec2 force, ForceMode mode = ForceMode::Force);  // along its own axes
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);

 protected:
  void OnCreate() override;

 private:
  friend class physics2d::BodyLink;

  // What has been asked of the next step.
  struct Orders {
    Vec2 force;
    float torque = 0;
    std::optional<Vec2> position;
    std::optional<float> rotation;
  };

  physics2d::MassProperties Mass() const;
  Vec2 WorldCenterOfMass() const;
  bool FeelsForces() const { return bodyType == BodyType::Dynamic && IsSimulated(); }

  Vec2 velocity_;
  float spin_ = 0;      // radians a second
  float rotation_ = 0;  // as of the last step
  Orders orders_;
};

}  // namespace kk
