#pragma once

#include <memory>

#include "engine/physics/contact_tracker.h"
#include "engine/physics/link_table.h"
#include "engine/physics2d/contact.h"
#include "engine/physics2d/links.h"
#include "engine/physics2d/settings.h"

namespace kk::physics2d {

using Contacts = physics::ContactTracker<Collider2D, Collision2D, ContactListener2D>;

// Steps the 2D bodies of the World. Triggers and queries do without Box2D, and solid colliders
// enter it only while there is a dynamic body, so a collider that just takes presses costs nothing.
class Simulation : public System {
 public:
  Simulation();
  ~Simulation() override;

  void Run(Phase phase) override;

  bool AreTouching(const Collider2D& a, const Collider2D& b) const {
    return contacts_.AreTouching(a.InstanceId(), b.InstanceId());
  }

 private:
  class Callbacks;

  void Step();
  void ApplySettings();
  void LinkBodies();
  std::vector<Collider2D*> LiveColliders();
  void LinkColliders(const std::vector<Collider2D*>& colliders);
  void LinkJoints();
  void NoteTriggers(const std::vector<Collider2D*>& colliders);
  LayerMask IgnoredBy(const Collider2D& collider) const;

  Contacts contacts_;
  physics::Motions motions_;
  std::vector<std::array<LayerMask, 2>> ignore_;

  // The links need the world until they are destroyed.
  std::unique_ptr<Callbacks> callbacks_;
  std::unique_ptr<b2World> world_;
  SharedBody ground_;
  physics::LinkTable<BodyLink> bodies_;
  physics::LinkTable<ColliderLink> colliders_;
  physics::LinkTable<JointLink> joints_;
};

}  // namespace kk::physics2d
