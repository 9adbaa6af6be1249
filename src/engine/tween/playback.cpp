#include "engine/tween/playback.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace kk::tween {
namespace {

// Seconds. Frame times that should add up to a duration may fall short of it by rounding.
constexpr double kTolerance = 1e-5;

class Change : public Playback {
 public:
  Change(Target target, float seconds, Plan plan)
      : Playback(target, seconds), plan_(std::move(plan)) {}

  void Reverse() override {
    reversed = true;
    ShowStart();
  }

 private:
  void Show(float progress, Notify) override {
    if (!step_) step_ = plan_(*this);
    step_(progress);
  }

  Plan plan_;
  Step step_;
};

}  // namespace

Playback::Playback(Target target, float seconds)
    : target(target), duration(std::max(seconds, 0.f)) {
  if (!target) Fail("a tween was started on something missing");
  if (!std::isfinite(seconds)) Fail("a tween's duration is not finite");
}

float Playback::Eased(float progress) const {
  const float eased = curve && !curve->keys.empty()
                          ? curve->Evaluate(progress * curve->keys.back().time)
                          : kk::Eased(ease, progress);
  return reversed ? 1 - eased : eased;
}

bool Playback::Seek(double time, Notify notify) {
  if (!IsActive()) return true;
  if (time + kTolerance < delay) return false;
  const bool atEnd = !IsEndless() && time + kTolerance >= Length();
  if (atEnd && atEnd_) return true;

  shown_ = true;
  if (!std::exchange(begun_, true)) Call(onStart, notify);
  if (!IsActive()) return true;

  const double loopsDone = duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
  const int loop = atEnd ? loops - 1 : static_cast<int>(std::min(loopsDone, 1e9));
  // Loops that one frame skips whole are played through, but not without bound.
  constexpr int kMostLoopsAtOnce = 100;
  for (loop_ = std::max(loop_, loop - kMostLoopsAtOnce); loop_ < loop && IsActive(); ++loop_) {
    Show(RunsForward(loop_) ? 1 : 0, notify);
    if (loopType == LoopType::Restart && IsActive()) ShowStart();
  }
  loop_ = loop;

  const float progress = atEnd ? 1 : Clamp01(static_cast<float>(loopsDone - loop));
  if (IsActive()) Show(RunsForward(loop) ? progress : 1 - progress, notify);
  atEnd_ = atEnd;
  if (IsActive()) Call(onUpdate, notify);
  if (!atEnd_ || !IsActive()) return atEnd_;

  // Ending first lets the callback see it as over, and start another in its place.
  if (!inSequence) End();
  Call(onComplete, notify);
  return true;
}

void Playback::Rewind() {
  time_ = 0;
  loop_ = 0;
  atEnd_ = false;
  if (std::exchange(shown_, false) && IsActive()) ShowStart();
}

void Playback::Advance(float seconds) {
  time_ += seconds;
  Guard(typeid(Tween), [&] {
    try {
      Seek(time_, Notify::Yes);
    } catch (...) {
      End();  // It would fail again in every frame.
      throw;
    }
  });
}

void Playback::Complete() {
  // A callback or a setter may complete its own tween.
  if (IsEndless() || atEnd_ || std::exchange(completing_, true)) return;
  time_ = Length();
  Advance(0);
  completing_ = false;
}

void Playback::Kill(bool complete) {
  if (complete && completing_) return;  // It is about to end, with its callback.
  if (complete) Complete();
  End();
}

bool Playback::RunsForward(int loop) const {
  return loopType == LoopType::Restart || loop % 2 == 0;
}

void Playback::Call(SharedCallback callback, Notify notify) const {
  if (callback && *callback && notify == Notify::Yes) Guard(typeid(Tween), *callback);
}

Tween Start(Target target, float seconds, Plan plan) {
  return Tween(
      World::Get<TweenSystem>().Add(std::make_shared<Change>(target, seconds, std::move(plan))));
}

TweenSystem::TweenSystem() : random(NewGenerator()) {}

void TweenSystem::Run(Phase phase) {
  if (phase != Phase::Tweens) return;
  // Tweens that callbacks start are added behind `count`, and begin in the next frame.
  for (size_t i = 0, count = playing_.size(); i < count; ++i) {
    Playback& playback = *playing_[i];
    if (playback.paused || playback.inSequence) continue;
    const float seconds = playback.realTime ? Time::RealDelta() : Time::Delta();
    if (seconds > 0) playback.Advance(seconds);
  }
  std::erase_if(playing_, [](const auto& one) { return !one->IsActive() || one->inSequence; });
}

std::weak_ptr<Playback> TweenSystem::Add(std::shared_ptr<Playback> playback) {
  return playing_.emplace_back(std::move(playback));
}

std::vector<std::shared_ptr<Playback>> TweenSystem::Of(Target target) const {
  std::vector<std::shared_ptr<Playback>> found;
  for (const auto& one : playing_) {
    if (one->target.id() == target.id() && one->IsActive() && !one->inSequence) {
      found.push_back(one);
    }
  }
  return found;
}

}  // namespace kk::tween
