/*
 * Mirrors the scene into a Box2D world, steps it and reads the results back. Bodies are linked
 * first, because live colliders, collider links and joints look them up. Solid contacts arrive
 * through the callbacks and triggers through a separate shape test; both gather in `contacts_`,
 * which is delivered at the end of the step.
 */
#include "engine/physics2d/simulation.h"

#include <box2d/box2d.h>

#include <unordered_set>

#include "engine/physics/checks.h"
#include "engine/physics2d/box2d_math.h"
#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(Physics2DSettings, Component, gravity, ignore);

}  // namespace kk

namespace kk::physics2d {
namespace {

// Twice what Box2D suggests, for tall stacks and long chains.
constexpr int kVelocityIterations = 16;
constexpr int kPositionIterations = 6;

// Describes a contact as `own` meets it, so velocity and normal have to be given from its side.
Collision2D Between(Ref<Collider2D> own, Ref<Collider2D> other, Vec2 velocity, Vec2 normal) {
  return {other, other->AttachedBody(), physics::OwnerOf(*other), own, velocity, normal};
}

}  // namespace

class Simulation::Callbacks final : public b2ContactListener, public b2ContactFilter {
 public:
  explicit Callbacks(Contacts& contacts) : contacts_(contacts) {}

  // The contacts of sleeping bodies never came by the solver.
  void FinishStep(b2World& world) {
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
      if (contact->IsTouching()) Note(*contact);
    }
    // Lets the next step note the same contacts again, and forgets addresses that Box2D may reuse
    // for new ones.
    noted_.clear();
  }

 private:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return !ColliderLink::Of(*a).Ignores(ColliderLink::Of(*b));
  }

  // Runs before the solver answers the contact, so the velocity noted is that of the approach and
  // not what the impact leaves.
  void PreSolve(b2Contact* contact, const b2Manifold*) override { Note(*contact); }

  void Note(b2Contact& contact) {
    // The first note in a step wins, so FinishStep does not overwrite velocities taken before
    // solving.
    if (!noted_.insert(&contact).second) return;
    b2Fixture &fixtureA = *contact.GetFixtureA(), &fixtureB = *contact.GetFixtureB();
    const auto a = ColliderLink::Of(fixtureA).source(), b = ColliderLink::Of(fixtureB).source();
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const Vec2 normal = FromBox2D(manifold.normal);  // from A to B
    // Each side gets the other's velocity relative to its own and a normal that points towards
    // itself. If A rests and B comes from the right at (-3, 0), A gets (-3, 0) with normal (-1,
    // 0), and B gets (3, 0) with normal (1, 0).
    const Vec2 velocity = FromBox2D(fixtureB.GetBody()->GetLinearVelocity() -
                                    fixtureA.GetBody()->GetLinearVelocity());

    // Concave colliders may meet in several pieces.
    auto& pair = contacts_.Note(
        {{a, b}, {{Between(a, b, velocity, -normal), Between(b, a, -velocity, normal)}}});
    for (Collision2D& collision : *pair.collision) {
      for (int i = 0; i < contact.GetManifold()->pointCount; ++i) {
        collision.points.push_back(FromBox2D(manifold.points[i]));
      }
    }
  }

  Contacts& contacts_;
  std::unordered_set<const b2Contact*> noted_;
};

Simulation::Simulation()
    : callbacks_(std::make_unique<Callbacks>(contacts_)),
      world_(std::make_unique<b2World>(b2Vec2_zero)),
      ground_(std::make_shared<Body>(*world_)) {
  // Box2D stores bare pointers, so the callbacks are declared before the world and outlive it.
  world_->SetContactListener(callbacks_.get());
  world_->SetContactFilter(callbacks_.get());
}

// Defined here because the owning pointers need the complete Callbacks and b2World to destroy
// them.
Simulation::~Simulation() = default;

void Simulation::Run(Phase phase) {
  if (phase == Phase::Physics) Step();
  motions_.Interpolate(phase);
}

void Simulation::Step() {
  Guard(typeid(Physics2DSettings), [&] { ApplySettings(); });
  LinkBodies();
  // Needs the body links of this step, so it must follow LinkBodies.
  const std::vector<Collider2D*> colliders = LiveColliders();
  LinkColliders(colliders);
  bodies_.ForEach([](BodyLink& link) { Guard(typeid(Rigidbody2D), [&] { link.PushMotion(); }); });
  LinkJoints();

  world_->Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);

  callbacks_->FinishStep(*world_);
  bodies_.ForEach(
      [&](BodyLink& link) { Guard(typeid(Rigidbody2D), [&] { link.Pull(motions_); }); });
  motions_.Commit();
  // Comes after the bodies are read back, so that triggers are tested where the step has left
  // things.
  NoteTriggers(colliders);
  // Stays last: the bare pointers in `colliders` have had their final use, and Box2D is no longer
  // inside its step, where the world is locked against changes.
  contacts_.Deliver();
}

void Simulation::ApplySettings() {
  const auto* settings = physics::NewestRunning<Physics2DSettings>();
  ignore_ = settings ? settings->ignore : decltype(ignore_){};
  const Vec2 gravity = settings ? settings->gravity : Physics2DSettings::kDefaultGravity;
  // Unchanged gravity returns early, or the wake-up below would keep bodies from ever sleeping.
  if (gravity == FromBox2D(world_->GetGravity())) return;
  world_->SetGravity(ToBox2D(physics::CheckSize("gravity", gravity, physics::kMaxLength)));
  // Sleeping bodies are not simulated and would not notice the new gravity.
  bodies_.ForEach([](BodyLink& link) { (*link.body())->SetAwake(true); });
}

void Simulation::LinkBodies() {
  World::ForEachRunning<Rigidbody2D>([&](Rigidbody2D& body) {
    if (body.simulated)
      bodies_.Keep(
          body, [](BodyLink& link) { link.PushSettings(); }, body, ground_);
  });
  bodies_.Sweep();
}

std::vector<Collider2D*> Simulation::LiveColliders() {
  std::vector<Collider2D*> live;
  if (bodies_.Empty()) return live;  // Nothing can touch.
  World::ForEachRunning<Collider2D>([&](Collider2D& collider) {
    const auto body = collider.AttachedBody();
    // A collider without a body is static and counts as live; one whose body has no link, as when
    // it is not simulated, is left out.
    if (!body || bodies_.Find(body)) live.push_back(&collider);
  });
  return live;
}

void Simulation::LinkColliders(const std::vector<Collider2D*>& colliders) {
  bool anyDynamic = false;
  bodies_.ForEach([&](BodyLink& link) { anyDynamic |= link.body()->IsDynamic(); });
  for (Collider2D* collider : colliders) {
    // A collider that is not kept loses its link in the sweep below, so solid colliders leave
    // Box2D when the last dynamic body goes.
    if (!anyDynamic || collider->isTrigger) continue;
    const BodyLink* body = bodies_.Find(collider->AttachedBody());
    const auto push = [&](ColliderLink& link) {
      link.Push(*world_, body ? body->body() : nullptr, IgnoredBy(*collider));
    };
    colliders_.Keep(*collider, push, *collider);
  }
  colliders_.Sweep();
}

void Simulation::LinkJoints() {
  World::ForEachRunning<Joint2D>([&](Joint2D& joint) {
    const auto* anchored = dynamic_cast<AnchoredJoint2D*>(&joint);
    const Ref<Rigidbody2D> connected = anchored ? anchored->connectedBody : nullptr;
    const BodyLink* own = bodies_.Find(joint.Get<Rigidbody2D>());
    const BodyLink* other = bodies_.Find(connected);
    // An id of 0 means that no body was named, and the joint holds on to the ground. A named body
    // without a link drops the joint instead of pinning it to the ground.
    if (!own || (connected.id() != 0 && !other)) return;
    const auto push = [&](JointLink& link) {
      link.Push(own->body(), other ? other->body() : ground_);
    };
    joints_.Keep(joint, push, joint);
  });
  joints_.Sweep();
}

void Simulation::NoteTriggers(const std::vector<Collider2D*>& colliders) {
  if (std::ranges::none_of(colliders, &Collider2D::isTrigger)) return;
  // Both lists run parallel to `colliders`, because the tracker hands back indices.
  std::vector<const Shape*> shapes;
  std::vector<Rect> bounds;
  for (const Collider2D* collider : colliders) {
    bounds.push_back(shapes.emplace_back(&collider->WorldShape())->Bounds());
  }
  contacts_.NoteTriggers(colliders, bounds, [&](size_t a, size_t b) {
    return shapes[a]->Overlaps(*shapes[b]) &&
           !IgnoredBy(*colliders[a]).Contains(colliders[b]->object()->layer);
  });
}

// Pairs work in both directions: with layers 1 and 2 paired with 3, a collider on 1 ignores 3, and
// one on 3 ignores both 1 and 2.
LayerMask Simulation::IgnoredBy(const Collider2D& collider) const {
  const int layer = collider.object()->layer;
  LayerMask ignored;
  for (const auto& [first, second] : ignore_) {
    if (first.Contains(layer)) ignored = ignored | second;
    if (second.Contains(layer)) ignored = ignored | first;
  }
  return ignored;
}

}  // namespace kk::physics2d
