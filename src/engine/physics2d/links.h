// What stands for the components inside Box2D. The components hold the truth; before each step the
// links bring Box2D up to date, so game code never touches it, and can never do so in mid-step.
#pragma once

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/physics/motions.h"
#include "engine/physics2d/collider.h"
#include "engine/physics2d/joint.h"

class b2Body;
class b2Fixture;
class b2Joint;
struct b2JointDef;
class b2World;

namespace kk::physics2d {

// A Box2D body. Whatever is attached to it shares it, so that it is destroyed last.
class Body {
 public:
  explicit Body(b2World& world);
  ~Body();
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  b2Body* operator->() const { return body_; }
  b2Body* get() const { return body_; }
  bool IsDynamic() const;

  bool Teleport(const Pose& pose);  // Returns false when it is there already.
  void WakeWithNeighbours();

  bool massStale = true;  // Box2D forgets the mass when fixtures or the type change.

 private:
  b2Body* body_;
};
using SharedBody = std::shared_ptr<Body>;

// A Box2D joint.
class Constraint {
 public:
  Constraint(b2JointDef& definition, SharedBody a, SharedBody b);
  ~Constraint();
  Constraint(const Constraint&) = delete;
  Constraint& operator=(const Constraint&) = delete;

  b2Joint* get() const { return joint_; }

 private:
  SharedBody a_, b_;
  b2Joint* joint_;
};

class BodyLink {
 public:
  BodyLink(Rigidbody2D& source, const SharedBody& ground);

  void PushSettings();  // before the colliders are linked
  void PushMotion();    // after them
  void Pull(physics::Motions& motions);

  const SharedBody& body() const { return body_; }

 private:
  auto Settings() const {
    const Rigidbody2D& s = *source_;
    return std::tuple(s.bodyType, s.mass, s.gravityScale, s.freezeX, s.freezeY, s.freezeRotation,
                      s.centerOfMass);
  }
  void PushMass();
  void Pin();
  Pose Destination() const;

  Ref<Rigidbody2D> source_;
  SharedBody ground_, body_;
  std::optional<Constraint> pin_;  // holds the frozen axes
  std::tuple<BodyType, float, float, bool, bool, bool, std::optional<Vec2>> settings_;
  std::optional<MassProperties> mass_;
  Rigidbody2D::Orders orders_;  // of the step under way
  Pose start_;
};

// Only solid colliders have one.
class ColliderLink {
 public:
  explicit ColliderLink(Collider2D& source) : source_(&source) {}
  ~ColliderLink() { Detach(); }
  ColliderLink(const ColliderLink&) = delete;
  ColliderLink& operator=(const ColliderLink&) = delete;

  static const ColliderLink& Of(b2Fixture& fixture);

  // `body` is null for a static collider, which then gets a body of its own.
  void Push(b2World& world, SharedBody body, LayerMask ignored);

  Ref<Collider2D> source() const { return source_; }
  bool Ignores(const ColliderLink& other) const {
    return settings_.ignored.Contains(other.settings_.layer);
  }

 private:
  struct Settings {
    float friction = 0, bounciness = 0;
    int layer = 0;
    LayerMask ignored;
    bool operator==(const Settings&) const = default;
  };

  void Attach(const Piece& piece);
  void Detach();

  Ref<Collider2D> source_;
  SharedBody body_, staticBody_;
  std::vector<b2Fixture*> fixtures_;
  std::vector<Piece> pieces_;
  Placement placement_;
  Settings settings_;
};

class JointLink {
 public:
  explicit JointLink(Joint2D& source) : source_(&source) {}

  // `other` is the ground for a joint that holds to the world.
  void Push(const SharedBody& own, const SharedBody& other);

 private:
  // How the bodies stood when the joint took hold.
  struct Hold {
    SharedBody other;
    Vec2 anchor;  // in the frame of `other`
    Vec2 worldAnchor;
    float radians;
  };
  // A change of any of these takes a new constraint.
  struct Settings {
    std::optional<Vec2> limits;
    float distance = 0, frequency = 0, dampingRatio = 0, maxForce = 0, ownMass = 0, otherMass = 0;
    bool collide = false;
    bool operator==(const Settings&) const = default;
  };

  Settings ReadSettings() const;
  Vec2 OtherAnchor() const;
  void Build();

  Ref<Joint2D> source_;
  SharedBody own_;
  Hold hold_;
  Settings settings_;
  Vec2 anchor_, otherAnchor_;
  std::optional<Constraint> constraint_;
};

}  // namespace kk::physics2d
