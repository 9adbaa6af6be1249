/*
 * Turns calls on a 2D body into state for the next physics step. Velocity changes land in
 * `velocity_` and `spin_` at once, while continuous forces, torques and requested poses wait in
 * `orders_`. Mass, centre and inertia are computed afresh from the attached colliders on each call
 * of Mass(), which torque impulses, point velocities and forces at a point build on.
 */
#include "engine/physics2d/rigidbody.h"

#include "engine/physics/checks.h"
#include "engine/physics2d/simulation.h"
#include "engine/scene/describe.h"

namespace kk {

using physics::CheckRange;
using physics::CheckSize;
using physics::kMaxLength;
using physics2d::Piece;
using physics2d::Placement;
using physics2d::Pose;

KK_ENUM(BodyType, Dynamic, Kinematic, Static);
KK_CLASS(Rigidbody2D, Component, bodyType, simulated, mass, gravityScale, drag, angularDrag,
         freezeX, freezeY, freezeRotation, centerOfMass, continuous, SetKinematic, SetVelocity,
         SetAngularVelocity, Stop);

namespace {

// The integrals over an area of 1, of the position and of its square.
struct Moments {
  float area = 0;
  Vec2 first;
  float second = 0;

  // Cuts the core into a fan of triangles around corner 0; counter-clockwise corners keep their
  // areas positive. A disc is handled apart and never enters the loop, a line adds nothing, and
  // the rounding of larger pieces is not counted.
  void Add(const Piece& piece) {
    const auto corners = piece.Corners();
    if (corners.size() == 1) {
      // A disc's mean squared distance from its centre is half its squared radius: radius 2 gives
      // a spread of 2.
      const float square = piece.radius * piece.radius;
      Add(kPi * square, corners[0], square / 2);
    }
    for (size_t i = 2; i < corners.size(); ++i) {
      const Vec2 a = corners[0], b = corners[i - 1], c = corners[i];
      const float sides = SqrLength(b - a) + SqrLength(c - b) + SqrLength(a - c);
      // For a triangle the spread is the sum of the squared sides over 36: sides 3, 4 and 5 give
      // 50 / 36, about 1.39, with an area of 6.
      Add(Cross(b - a, c - a) / 2, (a + b + c) / 3.f, sides / 36);
    }
  }

  // `spread` is the mean squared distance of the part from its own centre.
  void Add(float part, Vec2 center, float spread) {
    area += part;
    first += center * part;
    second += (spread + SqrLength(center)) * part;
  }
};

}  // namespace

void Rigidbody2D::OnCreate() { World::Get<physics2d::Simulation>(); }

void Rigidbody2D::SetKinematic(bool kinematic) {
  bodyType = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
}

physics2d::MassProperties Rigidbody2D::Mass() const {
  constexpr float kMinArea = 1e-6f, kMinSpread = 1e-3f;

  const Pose pose = Pose::Of(*object());
  Moments moments;
  for (const auto collider : object()->GetAllInChildren<Collider2D>()) {
    // Colliders below this object that belong to another body count towards that one instead.
    if (!collider->Enabled() || collider->isTrigger || collider->AttachedBody().get() != this)
      continue;
    // World shapes are brought into the body's own frame, so that WorldCenterOfMass can turn the
    // centre by Rotation() and add Position().
    const auto shape = collider->WorldShape().Placed(pose.Relative(Placement{}));
    for (const Piece& piece : shape.Pieces()) moments.Add(piece);
  }

  const bool solid = moments.area > kMinArea;
  const Vec2 centroid = solid ? moments.first / moments.area : Vec2(0);
  // Moves the mean square from the object's origin to the centroid. A disc of radius 1 at (3, 0)
  // has 0.5 + 9 = 9.5 about the origin, less 9 leaves 0.5. Without solid area the spread is 1, so
  // the inertia equals the mass.
  const float spread = solid ? moments.second / moments.area - SqrLength(centroid) : 1;
  const Vec2 center = CheckSize("centerOfMass", centerOfMass.value_or(centroid), kMaxLength);
  // The floor grows with the centre's distance, or rounding could leave no inertia at all.
  const float inertia = mass * std::max(spread, kMinSpread * (1 + SqrLength(center)));
  return {CheckRange("mass", mass, physics::kMinMass), center, freezeRotation ? 0 : inertia};
}

Vec2 Rigidbody2D::WorldCenterOfMass() const {
  return Position() + Rotated(CenterOfMass(), Rotation());
}

float Rigidbody2D::Rotation() const {
  // Adds the short way round from the last known angle, which keeps whole turns: with 350 stored
  // and the object at 10 degrees, the result is 370.
  return rotation_ + DeltaAngle(rotation_, Pose::Of(*object()).degrees);
}

void Rigidbody2D::SetRotation(float degrees) {
  object()->SetRotation(physics2d::TurnedTo(*object(), CheckSize("a rotation", degrees)));
  // Keeps the angle as given, so that 720 reads back as 720 although the object looks unturned.
  rotation_ = degrees;
}

void Rigidbody2D::MovePosition(Vec2 position) {
  orders_.position = CheckSize("a position", position, kMaxLength);
}

void Rigidbody2D::MoveRotation(float degrees) {
  orders_.rotation = CheckSize("a rotation", degrees);
}

void Rigidbody2D::SetVelocity(Vec2 velocity) { velocity_ = CheckSize("a velocity", velocity); }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  spin_ = Radians(CheckSize("an angular velocity", degreesPerSecond));
}

Vec2 Rigidbody2D::PointVelocity(Vec2 worldPoint) const {
  // The turning part is at right angles to the arm: at 2 radians a second, a point 3 to the right
  // of the centre gains (0, 6).
  return velocity_ + Perpendicular(worldPoint - WorldCenterOfMass()) * spin_;
}

// Requests from MovePosition and MoveRotation stay pending.
void Rigidbody2D::Stop() {
  velocity_ = orders_.force = Vec2(0);
  spin_ = orders_.torque = 0;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
  CheckSize("a force", force);
  if (!FeelsForces()) return;
  if (mode == ForceMode::Force) {
    orders_.force += force;
  } else {
    // An impulse of 6 on a mass of 2 changes the velocity by 3.
    SetVelocity(velocity_ + force / mass);
  }
}

void Rigidbody2D::AddRelativeForce(Vec2 force, ForceMode mode) {
  AddForce(Rotated(force, Rotation()), mode);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
  // The arm from the centre of mass gives the torque: a force of (0, 2) applied 3 to the right of
  // it turns the body by 3 * 2 = 6, counter-clockwise.
  AddTorque(Cross(worldPoint - WorldCenterOfMass(), force), mode);
  AddForce(force, mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
  CheckSize("a torque", torque);
  // A frozen rotation must return here, because Mass() then gives an inertia of 0 and the impulse
  // branch divides by it.
  if (!FeelsForces() || freezeRotation) return;
  if (mode == ForceMode::Force) {
    orders_.torque += torque;
  } else {
    SetAngularVelocity(Degrees(spin_ + torque / Mass().inertia));
  }
}

}  // namespace kk
