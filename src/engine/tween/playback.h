// The state behind a Tween handle. Only engine/tween includes this.
#pragma once

#include <optional>

#include "engine/base/random.h"
#include "engine/tween/tween.h"

namespace kk::tween {

// Turns time into loops, progress and callbacks. What the progress does is up to a subclass.
class Playback {
 public:
  enum class Notify { No, Yes };  // whether callbacks are called

  Playback(Target target, float seconds);
  virtual ~Playback() = default;

  bool IsActive() const { return !ended_ && target; }
  bool IsEndless() const { return loops < 0; }
  bool HasBegun() const { return begun_; }
  double Length() const { return delay + double(duration) * loops; }  // unless endless
  float Eased(float progress) const;

  // Shows it as it is `time` after its start, the delay included. Returns whether that is its end.
  bool Seek(double time, Notify notify);
  void Rewind();
  void Advance(float seconds);
  void Complete();
  void Kill(bool complete);
  virtual void End() { ended_ = true; }
  virtual void Reverse() {}

  const Target target;
  float duration;  // of one loop
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::optional<Curve> curve;
  bool relative = false, reversed = false, realTime = false, paused = false;
  bool inSequence = false;
  // Shared, so that one can be replaced while it runs without each call working on a copy.
  using SharedCallback = std::shared_ptr<Tween::Callback>;
  SharedCallback onStart, onUpdate, onComplete;

 protected:
  virtual void Show(float /*progress*/, Notify) {}
  virtual void ShowStart() { Show(0, Notify::No); }

 private:
  bool RunsForward(int loop) const;
  void Call(SharedCallback callback, Notify notify) const;

  double time_ = 0;
  int loop_ = 0;
  bool begun_ = false, shown_ = false, atEnd_ = false, completing_ = false, ended_ = false;
};

// A playback that changes one thing. Its plan is made at the first update, so that it can read the
// start value, and returns what to do with a progress that is not eased yet.
using Step = std::function<void(float progress)>;
using Plan = std::function<Step(const Playback&)>;
Tween Start(Target target, float seconds, Plan plan);

class TweenSystem : public System {
 public:
  TweenSystem();
  void Run(Phase phase) override;

  std::weak_ptr<Playback> Add(std::shared_ptr<Playback> playback);
  std::vector<std::shared_ptr<Playback>> Of(Target target) const;

  Generator random;

 private:
  std::vector<std::shared_ptr<Playback>> playing_;
};

}  // namespace kk::tween
