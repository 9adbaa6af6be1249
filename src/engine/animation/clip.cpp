/*
 * Samples a channel at a given time, finds clips by name, and carries a remap into the object
 * references of channels and events.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace kk {

float AnimationChannel::Sample(float time, float rest) const {
  const auto& keys = curve.keys;
  const size_t next =
      std::find_if(keys.begin(), keys.end(), [&](const Keyframe& key) { return key.time > time; }) -
      keys.begin();
  // A first key of 10 at 0.5 s over a rest of 0 gives 5 at 0.25 s, halfway along InOutSine.
  const Keyframe from = next == 0 ? Keyframe{0, rest} : keys[next - 1];
  if (next == keys.size() || IsStepped()) return from.value;
  // The curve has no stretch before its first key, so the way there needs an ease even when none
  // is set.
  if (eases[next] == Ease::Unset && next > 0) return curve.Evaluate(time);

  const Ease ease = eases[next] == Ease::Unset ? Ease::InOutSine : eases[next];
  return LerpUnclamped(from.value, keys[next].value,
                       Eased(ease, InverseLerp(from.time, keys[next].time, time)));
}

const AnimationClip& AnimationClips::At(const std::string& name) const {
  if (const auto found = byName.find(name); found != byName.end()) return found->second;
  std::vector<std::string> known;
  for (const auto& entry : byName) known.push_back(entry.first);
  throw Error(UnknownName("animation", name, known));
}

void RemapValue(const Remap& remap, AnimationClips& clips) {
  for (auto& [name, clip] : clips.byName) {
    for (AnimationChannel& channel : clip.channels) ApplyRemap(remap, channel.target);
    for (AnimationEvent& event : clip.events) ApplyRemap(remap, event.calls);
  }
}

}  // namespace kk
