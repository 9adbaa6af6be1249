#pragma once

#include <string>
#include <vector>

#include "engine/animation/tracks.h"

namespace kk {

// Plays one named state at a time. docs/components/motion.md shows how states are written.
class Animator : public Animated {
 public:
  AnimationClips states;
  std::string start;  // played whenever it is enabled; if empty, "idle" when there is such a state
  float speed = 1;
  float blend = 0.1f;                   // seconds over which one state gives way to the next
  std::vector<std::string> parameters;  // names that the scene declares, for HasParameter

  // From its start, unless it is a loop that is playing already. An unknown state throws.
  void Play(const std::string& state);
  void Stop();  // blends back to the rest pose

  std::string CurrentState() const;  // "" when there is none
  bool IsPlaying() const;            // false once a state has ended with none to follow it
  bool HasState(const std::string& state) const { return states.byName.contains(state); }
  bool HasParameter(const std::string& name) const;

 protected:
  void OnEnable() override;
  void OnDisable() override { tracks_.ClearTracks(); }
  void Animate(float seconds) override;

 private:
  AnimationTracks tracks_{states};
};

}  // namespace kk
