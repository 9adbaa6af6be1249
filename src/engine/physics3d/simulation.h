#pragma once

#include <memory>

#include "engine/physics/contact_tracker.h"
#include "engine/physics/link_table.h"
#include "engine/physics3d/contact.h"
#include "engine/physics3d/links.h"

namespace kk::physics3d {

// Steps the 3D bodies of the World.
class Simulation : public System {
 public:
  Simulation();
  ~Simulation() override;

  void Run(Phase phase) override;

 private:
  struct Bullet;

  void Step();
  void LinkSolids(const std::vector<Part>& parts);
  void LinkDrives();
  void NoteCollisions();
  void NoteTriggers();

  physics::ContactTracker<Collider3D, Collision3D, ContactListener3D> contacts_;
  physics::Motions motions_;

  std::unique_ptr<Bullet> bullet_;  // The links need it until they are destroyed.
  physics::LinkTable<SolidLink> solids_;
  physics::LinkTable<DriveLink> drives_;
};

}  // namespace kk::physics3d
