/*
 * Keeps a Box2D body in step with its Rigidbody2D. PushSettings comes first: it takes the orders
 * for the step, updates the body and notes the starting pose. PushMotion then relies on these to
 * bring mass and pins up to date and to set velocities and forces. Once the world has stepped,
 * Pull copies the velocities back and hands the new pose to Motions. Orders to reach a place or an
 * angle are turned into the velocity that gets there in one step.
 */
#include <box2d/box2d.h>

#include <utility>

#include "engine/physics/checks.h"
#include "engine/physics2d/box2d_math.h"
#include "engine/physics2d/links.h"

namespace kk::physics2d {
namespace {

using physics::CheckRange;
using physics::CheckSize;

constexpr float kAngleTolerance = 0.01f;  // degrees

b2BodyType ToBox2DType(BodyType type) {
  if (type == BodyType::Dynamic) return b2_dynamicBody;
  return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

Pose PoseOf(const Body& body) {
  return {FromBox2D(body->GetPosition()), Degrees(body->GetAngle())};
}

struct Waker : b2QueryCallback {
  bool ReportFixture(b2Fixture* fixture) override {
    fixture->GetBody()->SetAwake(true);
    // True goes on with the query; false would end it at the first fixture found.
    return true;
  }
};

}  // namespace

Body::Body(b2World& world) {
  const b2BodyDef definition;
  body_ = world.CreateBody(&definition);
}

Body::~Body() { body_->GetWorld()->DestroyBody(body_); }

bool Body::IsDynamic() const { return body_->GetType() == b2_dynamicBody; }

bool Body::Teleport(const Pose& pose) {
  const Pose now = PoseOf(*this);
  // Small differences from rounding are let pass, or a resting body would be woken again and
  // again.
  if (IsNear(now.position, pose.position) &&
      std::abs(now.degrees - pose.degrees) < kAngleTolerance) {
    return false;
  }
  CheckSize("a position", pose.position, physics::kMaxLength);
  // Once at the old place, for what may have rested on the body, and once more at the new one, for
  // what it now touches.
  WakeWithNeighbours();
  body_->SetTransform(ToBox2D(pose.position), Radians(pose.degrees));
  WakeWithNeighbours();
  return true;
}

void Body::WakeWithNeighbours() {
  body_->SetAwake(true);
  Waker waker;
  for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    body_->GetWorld()->QueryAABB(&waker, fixture->GetAABB(0));
  }
  for (b2JointEdge* edge = body_->GetJointList(); edge; edge = edge->next) {
    edge->other->SetAwake(true);
  }
}

BodyLink::BodyLink(Rigidbody2D& source, const SharedBody& ground)
    : source_(&source), ground_(ground), body_(std::make_shared<Body>(*(*ground)->GetWorld())) {}

void BodyLink::PushSettings() {
  Rigidbody2D& source = *source_;
  Body& body = *body_;
  // Taking the orders out of the source makes each of them count for one step only.
  orders_ = std::exchange(source.orders_, {});
  CheckRange("mass", source.mass, physics::kMinMass);
  CheckSize("centerOfMass", source.centerOfMass.value_or(Vec2(0)), physics::kMaxLength);

  if (const auto settings = Settings(); settings != settings_) {
    settings_ = settings;
    // Box2D works out the mass from the fixtures again when the type changes, so the source's own
    // mass has to be set anew.
    body->SetType(ToBox2DType(source.bodyType));
    body.massStale = true;
    body.WakeWithNeighbours();
  }
  // A pin holds the body at its old place and would drag it back; PushMotion makes a new one.
  if (body.Teleport({source.Position(), source.Rotation()})) pin_.reset();
  start_ = PoseOf(body);

  // A body that is being carried to a point must arrive there.
  const float free = orders_.position ? 0 : 1;
  body->SetGravityScale(CheckSize("gravityScale", source.gravityScale, physics::kMaxLength) * free);
  body->SetLinearDamping(CheckRange("drag", source.drag, 0) * free);
  body->SetAngularDamping(orders_.rotation ? 0 : CheckRange("angularDrag", source.angularDrag, 0));
  body->SetBullet(source.continuous);
}

void BodyLink::PushMass() {
  Body& body = *body_;
  body.massStale = false;
  // The pin goes through the centre of mass, which may be about to move.
  pin_.reset();
  if (!body.IsDynamic()) return mass_.reset();

  const MassProperties mass = source_->Mass();
  // The velocity is that of the centre of mass, which may now be another point of the body.
  if (mass_) {
    // When the centre shifts by 1 unit on a body spinning at 2 radians a second, its velocity
    // changes by 2 units a second, at right angles to the shift.
    const Vec2 shift = Rotated(mass.center - mass_->center, start_.degrees);
    source_->velocity_ += Perpendicular(shift) * source_->spin_;
  }
  mass_ = mass;
  // Box2D expects the inertia about the body's origin, not its centre. An inertia of 4 with a mass
  // of 2 whose centre is 3 units away becomes 4 + 2 * 9 = 22. Zero stays zero, and then torque
  // cannot turn the body.
  const float aboutOrigin =
      mass.inertia > 0 ? mass.inertia + mass.mass * SqrLength(mass.center) : 0;
  const b2MassData data{mass.mass, ToBox2D(mass.center), aboutOrigin};
  body->SetMassData(&data);
}

void BodyLink::Pin() {
  const bool x = source_->freezeX, y = source_->freezeY;
  const b2Vec2 center = (*body_)->GetWorldCenter();
  if (x && y) {
    b2RevoluteJointDef nail;
    nail.Initialize(ground_->get(), body_->get(), center);
    pin_.emplace(nail, ground_, body_);
  } else if (x || y) {
    // A wheel joint leaves the body free to slide along its axis and to turn, so freezing x takes
    // the y axis.
    b2WheelJointDef rail;
    rail.Initialize(ground_->get(), body_->get(), center, x ? b2Vec2(0, 1) : b2Vec2(1, 0));
    pin_.emplace(rail, ground_, body_);
  }
}

Pose BodyLink::Destination() const {
  const Pose now = PoseOf(*body_);
  // The turn is added to the present angle, so an order of 10 at 350 degrees leads to 370 and not
  // back round.
  const float turn = orders_.rotation ? DeltaAngle(now.degrees, *orders_.rotation) : 0;
  return {orders_.position.value_or(now.position), now.degrees + turn};
}

void BodyLink::PushMotion() {
  Body& body = *body_;
  // This comes first, as it may correct `velocity_` and move the centre that the pin and the
  // velocity below are worked out from.
  if (body.massStale) PushMass();
  if (body.IsDynamic() && !pin_) Pin();

  Vec2 velocity = source_->velocity_;
  float spin = source_->freezeRotation ? 0 : source_->spin_;
  const Pose destination = Destination();
  if (orders_.position) {
    // Box2D's velocity is that of the centre of mass, so the centre's own destination counts. A
    // body turned by 90 degrees in place, with its centre at (1, 0), has to carry that centre to
    // (0, 1).
    const Vec2 center =
        destination.position + Rotated(FromBox2D(body->GetLocalCenter()), destination.degrees);
    velocity = (center - FromBox2D(body->GetWorldCenter())) / Time::kPhysicsStep;
  }
  if (orders_.rotation) spin = Radians(destination.degrees - start_.degrees) / Time::kPhysicsStep;

  // Each of these wakes the body, so none is called without need.
  if (velocity != FromBox2D(body->GetLinearVelocity())) body->SetLinearVelocity(ToBox2D(velocity));
  if (spin != body->GetAngularVelocity()) body->SetAngularVelocity(spin);
  if (orders_.force != Vec2(0)) body->ApplyForceToCenter(ToBox2D(orders_.force), true);
  if (orders_.torque != 0) body->ApplyTorque(orders_.torque, true);
}

void BodyLink::Pull(physics::Motions& motions) {
  Rigidbody2D& source = *source_;
  Body& body = *body_;
  // A velocity that only served to carry out an order is not reported back; the source keeps its
  // own.
  if (!orders_.position) source.velocity_ = FromBox2D(body->GetLinearVelocity());
  if (!orders_.rotation) source.spin_ = body->GetAngularVelocity();
  if (!body.IsDynamic()) body.Teleport(Destination());  // It may have hit the speed limit.

  const Pose pose = PoseOf(body);
  source.rotation_ = pose.degrees;
  const bool turned = pose.degrees != start_.degrees;
  // A kinematic body at rest rides on its parent; a dynamic one stays behind.
  if (!body.IsDynamic() && !turned && pose.position == start_.position) return;
  const Ref<Object> object = source.object();
  // A sleeping body that has not turned gives back the object's rotation untouched, rather than
  // one rebuilt from an angle.
  const bool keepsRotation = !turned && !body->IsAwake();
  motions.Add(object, Vec3(pose.position, object->Position().z),
              keepsRotation ? object->Rotation() : TurnedTo(*object, pose.degrees));
}

}  // namespace kk::physics2d
