/*
 * Mirrors each joint component as a Box2D joint. Push first records how the bodies stand when the
 * pair is new, then reads the settings and anchors, and calls Build only when one of them has
 * changed. The other body is always Box2D's body A and the joint's own is body B; the anchors, the
 * reference angle and the mouse joint all depend on that order. A target is the exception to
 * rebuilding: it is handed to the existing joint on every Push.
 */
#include <box2d/box2d.h>

#include "engine/physics/checks.h"
#include "engine/physics2d/box2d_math.h"
#include "engine/physics2d/links.h"
#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(Joint2D, Component, anchor);
KK_CLASS(AnchoredJoint2D, Joint2D, connectedBody, connectedAnchor, enableCollision);
KK_CLASS(HingeJoint2D, AnchoredJoint2D, limits);
KK_CLASS(SpringJoint2D, AnchoredJoint2D, distance, frequency, dampingRatio);
KK_CLASS(TargetJoint2D, Joint2D, target, maxForce, frequency, dampingRatio);

}  // namespace kk

namespace kk::physics2d {
namespace {

using physics::CheckRange;
using physics::CheckSize;
using physics::kMaxLength;

constexpr float kMaxFrequency = 1e4f;

// Box2D bodies have no scale, so it is worked into the anchor: (1, 0) on an object scaled by 2
// becomes (2, 0), wherever the object stands and however it is turned.
Vec2 InBodyFrame(const Object& object, Vec2 anchor) {
  return CheckSize("an anchor", Pose::Of(object).Relative(Placement::Of(object))(anchor),
                   kMaxLength);
}

}  // namespace

// The shares in both bodies keep them alive as long as the joint. Box2D destroys a body's joints
// with the body, which would leave joint_ dangling.
Constraint::Constraint(b2JointDef& definition, SharedBody a, SharedBody b)
    : a_(std::move(a)), b_(std::move(b)) {
  definition.bodyA = a_->get();
  definition.bodyB = b_->get();
  joint_ = (*a_)->GetWorld()->CreateJoint(&definition);
  (*a_)->SetAwake(true);
  (*b_)->SetAwake(true);
}

Constraint::~Constraint() {
  (*a_)->GetWorld()->DestroyJoint(joint_);
  // Two bodies that the joint kept from colliding would not look for each other again.
  for (b2Fixture* fixture = (*b_)->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    // One body's list is enough, since every pair between the two has a fixture of b_ in it.
    fixture->Refilter();
  }
}

void JointLink::Push(const SharedBody& own, const SharedBody& other) {
  if (own == other) Fail("a joint cannot connect a body to itself");
  const Vec2 anchor = InBodyFrame(*source_->object(), source_->anchor);
  if (own != own_ || other != hold_.other) {
    // Without a constraint the test further down is sure to call Build, even if settings and
    // anchors are the same for the new pair.
    constraint_.reset();
    const b2Vec2 spot = (*own)->GetWorldPoint(ToBox2D(anchor));
    own_ = own;
    // The anchor and the angle are taken once, from the bodies and not from the objects. They stay
    // fixed until the pair changes, so later rebuilds do not shift the rest position.
    hold_ = {other, FromBox2D((*other)->GetLocalPoint(spot)), FromBox2D(spot),
             (*own)->GetAngle() - (*other)->GetAngle()};
  }
  // Only the constraint is dropped. hold_ stays, so when a body turns dynamic again the joint
  // resumes from where it first took hold.
  if (!own->IsDynamic() && !other->IsDynamic()) return constraint_.reset();

  const Settings settings = ReadSettings();
  const Vec2 otherAnchor = OtherAnchor();
  if (!constraint_ || settings != settings_ || !IsNear(anchor, anchor_) ||
      !IsNear(otherAnchor, otherAnchor_)) {
    settings_ = settings;
    anchor_ = anchor;
    otherAnchor_ = otherAnchor;
    Build();
  }
  if (const auto pull = source_.As<TargetJoint2D>()) {
    const Vec2 target = CheckSize("target", pull->target.value_or(hold_.worldAnchor), kMaxLength);
    // The cast holds because Build makes a mouse joint for whatever is neither a hinge nor a
    // spring, and the block above has made sure that a constraint exists.
    static_cast<b2MouseJoint*>(constraint_->get())->SetTarget(ToBox2D(target));
  }
}

JointLink::Settings JointLink::ReadSettings() const {
  // The masses count as settings because Build derives the stiffness from them; a change of mass
  // alone must rebuild the spring.
  Settings settings{.ownMass = (*own_)->GetMass(), .otherMass = (*hold_.other)->GetMass()};
  const auto readSpring = [&](const auto& joint) {
    settings.frequency = CheckRange("frequency", joint.frequency, 0, kMaxFrequency);
    settings.dampingRatio = std::min(CheckRange("dampingRatio", joint.dampingRatio, 0), 1.f);
  };

  if (const auto anchored = source_.As<AnchoredJoint2D>())
    settings.collide = anchored->enableCollision;
  if (const auto hinge = source_.As<HingeJoint2D>(); hinge && hinge->limits) {
    settings.limits = CheckSize("a limit", *hinge->limits);
    // The lower limit serves as the minimum of the upper, so limits of (30, -30) fail.
    CheckRange("the upper limit", hinge->limits->y, hinge->limits->x);
  } else if (const auto spring = source_.As<SpringJoint2D>()) {
    readSpring(*spring);
    settings.distance = CheckRange("distance", spring->distance, 0, kMaxLength);
  } else if (const auto pull = source_.As<TargetJoint2D>()) {
    readSpring(*pull);
    settings.maxForce = CheckRange("maxForce", pull->maxForce, 0);
  }
  return settings;
}

Vec2 JointLink::OtherAnchor() const {
  const auto joint = source_.As<AnchoredJoint2D>();
  // An unset anchor uses the recorded spot and is not worked out again as the bodies move.
  if (!joint || !joint->connectedAnchor) return hold_.anchor;
  if (!joint->connectedBody) return CheckSize("an anchor", *joint->connectedAnchor, kMaxLength);
  return InBodyFrame(*joint->connectedBody->object(), *joint->connectedAnchor);
}

void JointLink::Build() {
  const auto create = [&](b2JointDef& definition) {
    definition.collideConnected = settings_.collide;
    // emplace destroys the old joint before it creates the new one, so the two never act together.
    constraint_.emplace(definition, hold_.other, own_);
  };
  const auto setAnchors = [&](auto& definition) {
    definition.localAnchorA = ToBox2D(otherAnchor_);
    definition.localAnchorB = ToBox2D(anchor_);
  };
  const auto setSpring = [&](auto& definition) {
    // Box2D scales the stiffness with the masses, to keep the frequency the same for light and
    // heavy bodies. At 1 hertz, a mass of 2 against a static body gives 2 * (2 * pi)^2, about 79.
    b2LinearStiffness(definition.stiffness, definition.damping, settings_.frequency,
                      settings_.dampingRatio, hold_.other->get(), own_->get());
  };

  if (source_.As<HingeJoint2D>()) {
    b2RevoluteJointDef hinge;
    setAnchors(hinge);
    // Box2D measures the hinge's angle from this reference, so limits of (-30, 30) are centred on
    // the stance at the time of the hold.
    hinge.referenceAngle = hold_.radians;
    hinge.enableLimit = settings_.limits.has_value();
    hinge.lowerAngle = Radians(settings_.limits.value_or(Vec2(0)).x);
    hinge.upperAngle = Radians(settings_.limits.value_or(Vec2(0)).y);
    create(hinge);
  } else if (source_.As<SpringJoint2D>()) {
    b2DistanceJointDef spring;
    setAnchors(spring);
    setSpring(spring);
    spring.length = settings_.distance;
    // A frequency of 0 gives no stiffness, and the default length range would let the anchors
    // drift freely. Equal bounds make the rod rigid.
    if (settings_.frequency == 0) spring.minLength = spring.maxLength = spring.length;
    create(spring);
  } else {
    b2MouseJointDef pull;
    setSpring(pull);
    pull.maxForce = settings_.maxForce;
    // Box2D takes the point of the body under this first target as the one to pull. Starting at
    // the wanted target would grab the wrong spot; Push sets that one afterwards.
    pull.target = (*own_)->GetWorldPoint(ToBox2D(anchor_));  // The first target is the anchor.
    create(pull);
  }
}

}  // namespace kk::physics2d
