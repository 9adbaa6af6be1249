// The sound card. A process has one speaker at a time.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/assets.h"

namespace kk::audio {

class Speaker {
 public:
  static constexpr int kLoopbackRate = 44100;

  // The default device; null when there is none.
  static std::shared_ptr<Speaker> Open();
  // A speaker that plays only into Capture.
  static std::shared_ptr<Speaker> OpenLoopback();

  struct Device;
  explicit Speaker(std::unique_ptr<Device> device);
  ~Speaker();

  // The next mono samples of a loopback speaker.
  std::vector<float> Capture(int count);

 private:
  std::unique_ptr<Device> device_;
};

// One clip on its way to a speaker. It is decoded a little ahead of the ear, so a long one costs
// no more time or memory than a short one.
class Stream {
 public:
  struct Controls {
    float gain = 1;
    float pitch = 1;
    bool loops = false;
    bool paused = false;
  };

  // A clip that cannot be played is logged, and gives a stream that has ended.
  Stream(std::shared_ptr<Speaker> speaker, const ClipData& clip, float fromSeconds);
  ~Stream();

  // Call it every frame. Returns false once the last sample has been heard.
  bool Update(const Controls& controls);

 private:
  struct State;
  std::shared_ptr<Speaker> speaker_;
  std::unique_ptr<State> state_;
};

}  // namespace kk::audio
