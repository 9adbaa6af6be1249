#pragma once

#include <chrono>

namespace kk {

// Keeps frames to a steady beat by sleeping between them.
class FramePacer {
 public:
  // Sleeps until the next frame is due, and returns the seconds since the last one began.
  float Wait(int framesPerSecond);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point due_ = Clock::now();
};

}  // namespace kk
