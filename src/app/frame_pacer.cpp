#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace kk {

float FramePacer::Wait(int framesPerSecond) {
  // Counting from when the last frame was due keeps oversleeping from adding up. Time lost to a
  // slow frame is not made up for, though: many levels count in frames.
  const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
  const auto last = due_;
  due_ = std::max(due_ + period, Clock::now());
  std::this_thread::sleep_until(due_);
  return std::chrono::duration<float>(due_ - last).count();
}

}  // namespace kk
