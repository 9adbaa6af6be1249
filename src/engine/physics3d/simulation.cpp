/*
 * Advances the 3D bodies by one physics step. Step gathers the live colliders, links them into
 * solids, then links the drives, which look those solids up. Bullet runs in substeps, and touching
 * pairs are noted after each. Then the solids give their motion back, triggers are tested, and the
 * contacts are delivered last, when no loop over Bullet's data is running. OnContactPoint stores
 * the collider indices that NoteCollisions reads later.
 */
#include "engine/physics3d/simulation.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/checks.h"

namespace kk::physics3d {
namespace {

// Short steps keep thin bodies steady and a thrown ball from passing through a wall.
constexpr int kSubsteps = 4;
// Bullet also keeps points whose surfaces are slightly apart. Up to this gap they count as
// touching even without an impulse.
constexpr float kTouchingGap = 0.005f;
// Slower impacts do not bounce, which lets bouncy bodies come to rest.
constexpr float kSlowestBounce = 1;  // units a second

// Notes which two colliders a new contact point lies between, and mixes their materials.
bool OnContactPoint(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                    const btCollisionObjectWrapper* second, int, int) {
  // For a compound the wrapper holds the child shape that was hit, whose user index is that of its
  // part.
  point.m_index0 = first->getCollisionShape()->getUserIndex();
  point.m_index1 = second->getCollisionShape()->getUserIndex();
  const auto a = Solid::Of(*first->getCollisionObject()).ColliderAt(point.m_index0);
  const auto b = Solid::Of(*second->getCollisionObject()).ColliderAt(point.m_index1);
  // The averages replace Bullet's products: frictions of 0.2 and 0.6 give 0.4 instead of 0.12.
  point.m_combinedFriction = (a->friction + b->friction) / 2;
  point.m_combinedRestitution = (a->bounciness + b->bounciness) / 2;
  return true;
}

std::vector<Part> LiveParts() {
  std::vector<Part> parts;
  World::ForEachRunning<Collider3D>([&](Collider3D& collider) {
    Guard(typeid(collider), [&] {
      physics::CheckRange("friction", collider.friction, 0);
      physics::CheckRange("bounciness", collider.bounciness, 0, 1);
      parts.push_back({&collider, collider.WorldShape()});
    });
  });
  return parts;
}

Vec3 Gravity() {
  const auto* settings = physics::NewestRunning<Physics3DSettings>();
  if (!settings) return Physics3DSettings::kDefaultGravity;
  return physics::CheckSize("gravity", settings->gravity, physics::kMaxLength);
}

// A shape that Bullet can test without having it in its world.
struct Probe {
  // The object gets neither a user pointer nor the material callback flag. Bullet therefore does
  // not call OnContactPoint for a pair of probes, where Solid::Of would find no solid.
  explicit Probe(const Primitive& primitive) : shape(NewShape(primitive)) {
    object.setCollisionShape(shape.get());
    object.setWorldTransform(ToBullet(primitive.center, primitive.rotation));
  }

  std::unique_ptr<btCollisionShape> shape;
  btCollisionObject object;
};

struct OverlapTest : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet may report points that are still apart; zero or a negative distance means contact.
    overlaps |= point.getDistance() <= 0;
    return 0;
  }

  bool overlaps = false;
};

}  // namespace

struct Simulation::Bullet {
  bool Overlap(const Primitive& a, const Primitive& b) {
    // Spares the full test for distant pairs. The length of the half sizes reaches a box's corner
    // and exceeds a ball's radius (1.73 for radius 1), so no overlap is lost.
    if (Distance(a.center, b.center) > Length(a.halfSize) + Length(b.halfSize)) return false;
    Probe first(a), second(b);
    OverlapTest test;
    world.contactPairTest(&first.object, &second.object, test);
    return test.overlaps;
  }

  // The world points to the members above it, so it must be declared last, to be built last and
  // destroyed first.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Simulation::Simulation() : bullet_(std::make_unique<Bullet>()) {
  // This is a global of Bullet, shared by the worlds in the process. OnContactPoint uses no state
  // of a Simulation, so several can share it.
  gContactAddedCallback = OnContactPoint;
  // Has the overlapping pairs sorted before they are handled, so the result does not depend on the
  // order in which they were found.
  bullet_->world.getDispatchInfo().m_deterministicOverlappingPairs = true;
  bullet_->world.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
}

Simulation::~Simulation() = default;

void Simulation::Run(Phase phase) {
  if (phase == Phase::Physics) Step();
  motions_.Interpolate(phase);
}

void Simulation::Step() {
  LinkSolids(LiveParts());
  LinkDrives();
  for (int i = 0; i < kSubsteps && !solids_.Empty(); ++i) {
    // With 0 as the maximum of substeps, Bullet advances by exactly the given time instead of
    // counting out its own fixed steps.
    bullet_->world.stepSimulation(Time::kPhysicsStep / kSubsteps, 0);
    // A quick bounce may touch during a single substep, so looking only after the last would miss
    // it.
    NoteCollisions();
  }
  solids_.ForEach([&](SolidLink& link) { link.solid->Pull(motions_); });
  motions_.Commit();
  NoteTriggers();
  contacts_.Deliver();
}

void Simulation::LinkSolids(const std::vector<Part>& parts) {
  // A solid that vanishes gets no Push to report it, but it lowers this count. A new one reports
  // itself, because its first Push rebuilds it.
  const int countBefore = bullet_->world.getNumCollisionObjects();
  bool disturbed = false;
  const auto keep = [&](Component& source, const std::vector<Part>& own) {
    const auto push = [&](SolidLink& link) { disturbed |= link.solid->Push(own, Gravity()); };
    solids_.Keep(source, push, bullet_->world, source);
  };

  std::map<int, std::vector<Part>> partsOfBodies;
  for (const Part& part : parts) {
    if (part.collider->isTrigger) continue;
    if (const auto body = part.collider->AttachedBody()) {
      partsOfBodies[body.id()].push_back(part);
    } else {
      keep(*part.collider, {part});
    }
  }
  // Goes over the bodies, not the map, so one without solid colliders is kept too; the map then
  // yields an empty list.
  World::ForEachRunning<Rigidbody3D>(
      [&](Rigidbody3D& body) { keep(body, partsOfBodies[body.InstanceId()]); });
  solids_.Sweep();

  // Whatever sleeps may have lost its support, or have something inside it now.
  if (disturbed || bullet_->world.getNumCollisionObjects() != countBefore) {
    solids_.ForEach([](SolidLink& link) { link.solid->body().activate(); });
  }
}

void Simulation::LinkDrives() {
  World::ForEachRunning<DriveJoint3D>([&](const DriveJoint3D& joint) {
    const SolidLink* held = solids_.Find(joint.connectedBody);
    if (!held || !held->solid->IsDynamic()) return;
    drives_.Keep(
        joint, [&](DriveLink& link) { link.Push(joint, held->solid); }, bullet_->world);
  });
  drives_.Sweep();
}

void Simulation::NoteCollisions() {
  for (int i = 0; i < bullet_->dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *bullet_->dispatcher.getManifoldByIndexInternal(i);
    const Solid &first = Solid::Of(*manifold.getBody0()), &second = Solid::Of(*manifold.getBody1());
    // What `a` sees of `b`; the contact as `b` sees it takes the opposite sign.
    const Vec3 velocity = second.VelocityBeforeStep() - first.VelocityBeforeStep();
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      // A point 0.01 apart counts if the solver pushed on it, and is skipped otherwise.
      if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() == 0) continue;
      const auto a = first.ColliderAt(point.m_index0), b = second.ColliderAt(point.m_index1);
      const Vec3 at = FromBullet(point.getPositionWorldOnB());
      contacts_.Note({{a, b},
                      {{Collision3D{b, physics::OwnerOf(*b), velocity, at},
                        Collision3D{a, physics::OwnerOf(*a), -velocity, at}}}});
      // The first touching point stands for the whole manifold.
      break;
    }
  }
}

void Simulation::NoteTriggers() {
  // Gathered anew, since the step may have moved the colliders.
  const std::vector<Part> parts = LiveParts();
  std::vector<Collider3D*> colliders;
  std::vector<Rect> bounds;
  for (const Part& part : parts) {
    colliders.push_back(part.collider.get());
    // A square in x and y around the shape's bounding sphere: half sizes of 1, 2 and 2 have length
    // 3 and give a side of 6. It must not be smaller than the shape, or overlaps would be missed;
    // depth is left to Overlap.
    bounds.push_back(
        Rect::FromCenter(Vec2(part.shape.center), Vec2(2 * Length(part.shape.halfSize))));
  }
  contacts_.NoteTriggers(colliders, bounds, [&](size_t a, size_t b) {
    return bullet_->Overlap(parts[a].shape, parts[b].shape);
  });
}

}  // namespace kk::physics3d
