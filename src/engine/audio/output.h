#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/speaker.h"
#include "engine/platform/platform.h"
#include "engine/scene/phase.h"

namespace kk::audio {

// The state behind audio.h. It moves every source on in time, and feeds the speaker from them.
class Output : public System {
 public:
  static Output& Current();

  Output();
  void Run(Phase phase) override;

  // The global volume times those of the group and of the groups above it.
  float GainOf(const std::string& group) const;
  bool IsHeld() const;  // by the global pause, or in the background

  // Lets a stream play out. The ear is a little behind the clock, and must not lose a clip's end.
  void RingOut(std::unique_ptr<Stream> stream, Stream::Controls controls);

  std::shared_ptr<Speaker> speaker;
  std::function<void(const Played&)> listener;
  std::map<std::string, float> decibels;  // by group
  float volume = 1;
  bool paused = false;

 private:
  struct Tail {
    std::unique_ptr<Stream> stream;
    Stream::Controls controls;
  };

  void FeedSpeaker();

  std::vector<Tail> tails_;
  platform::Subscription appState_;
};

// Clamps to [0, max], and takes NaN for 0.
inline float Limited(float value, float max) { return value > 0 ? std::min(value, max) : 0; }

}  // namespace kk::audio
