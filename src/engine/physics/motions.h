#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/phase.h"

namespace kk::physics {

// Carries the outcome of a physics step into the transforms. Game code always finds a body where
// the last step left it; only while the frame is drawn does it stand part of the way there.
class Motions {
 public:
  void Add(Ref<Object> object, Vec3 position, Quat rotation);
  // Moves what was added since the last time, parents first.
  void Commit();
  // Call it for every phase.
  void Interpolate(Phase phase);

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;
    bool operator==(const Pose&) const = default;
  };
  struct Motion {
    Ref<Object> object;
    int depth;
    Pose from, to;
    Pose local;  // while it is being shown
    bool shown = false;
  };

  static Pose PoseOf(const Object& object) { return {object.Position(), object.Rotation()}; }
  static void Place(Object& object, const Pose& pose);
  void Show();
  void Restore();

  std::vector<Motion> added_, committed_;
};

}  // namespace kk::physics
