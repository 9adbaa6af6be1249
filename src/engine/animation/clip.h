// Keyframes over a tree of objects. docs/components/motion.md gives their notation.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/value.h"
#include "engine/tween/ease.h"

namespace kk {

// The keys of one number of one object.
struct AnimationChannel {
  // clang-format off
  enum Property {
    X, Y, Z, TurnX, TurnY, TurnZ,  // added to the rest pose
    ScaleX, ScaleY, ScaleZ,        // multiply it
    Red, Green, Blue, Alpha,       // replace it
    Active, Picture,               // replace it, in steps
    kCount
  };
  // clang-format on

  bool IsStepped() const { return property >= Active; }
  // Before the first key, the value is on its way there from `rest`.
  float Sample(float time, float rest) const;

  Ref<Object> target;
  Property property = X;
  Curve curve;
  std::vector<Ease> eases;      // of the way to each key; Unset follows the curve
  std::vector<Sprite> sprites;  // A Picture's values index these.
};

struct AnimationEvent {
  float time = 0;
  Event<> calls;
};

struct AnimationClip {
  float length = 1;  // seconds
  bool loop = false;
  std::string next;  // for an Animator: the state that follows it
  std::vector<AnimationChannel> channels;
  std::vector<AnimationEvent> events;
};

// Clips by name.
struct AnimationClips {
  const AnimationClip& At(const std::string& name) const;  // An unknown name throws.

  std::map<std::string, AnimationClip> byName;
};

void ReadValue(const Node& node, Reader& reader, AnimationClips& clips);
void RemapValue(const Remap& remap, AnimationClips& clips);

}  // namespace kk
