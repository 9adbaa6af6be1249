#pragma once

#include <array>
#include <map>

#include "engine/animation/clip.h"

namespace kk {

// What clips make of one object.
struct BonePose {
  std::array<float, AnimationChannel::kCount> values{};
  Sprite sprite;
};

// The poses of a rig's objects, by instance id.
struct Pose {
  void Apply(const AnimationClip& clip, float time);
  // Leaves `share` of this pose and takes the remainder from `other`. Steps are not blended.
  void BlendFrom(const Pose& other, float share);

  std::map<int, BonePose> bones;
};

// The objects that clips drive, and their rest pose. What other code writes to one of them becomes
// its rest pose, and a value that the clips do not change is left alone.
class Rig {
 public:
  Rig();
  ~Rig();

  void Include(const AnimationClip& clip);
  Pose Rest();
  void Show(const Pose& pose);  // one made from Rest

 private:
  class Bone;
  std::map<int, std::unique_ptr<Bone>> bones_;
};

}  // namespace kk
