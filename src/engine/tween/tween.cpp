/*
 * Carries out the calls on a Tween handle. The handle has only a weak pointer to its playback;
 * settings and commands go through With, which acts if Active finds the playback still running and
 * returns the handle for chaining. The functions at the end start a bare delay, or act on what the
 * tween system finds for a target.
 */
#include "engine/tween/tween.h"

#include "engine/scene/world.h"
#include "engine/tween/playback.h"

namespace kk {

using tween::Playback;

template <class Action>
Tween Tween::With(Action action) const {
  // The shared pointer keeps the playback alive during the action, even if a callback ends it.
  if (const auto playback = Active()) action(*playback);
  return *this;
}

std::shared_ptr<Playback> Tween::Active() const {
  auto playback = playback_.lock();
  // An ended playback can stay in the system's list until the end of a run, so a successful lock
  // is not enough.
  return playback && playback->IsActive() ? playback : nullptr;
}

Tween Tween::Ease(kk::Ease ease) const {
  // A curve with keys takes precedence over an ease, so it has to go.
  return With([&](Playback& p) { p.ease = ease, p.curve.reset(); });
}

Tween Tween::Ease(Curve curve) const {
  return With([&](Playback& p) { p.curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
  // Negative seconds and NaN both become 0.
  return With([&](Playback& p) { p.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::Loops(int count, LoopType type) const {
  return With([&](Playback& p) { p.loops = count == 0 ? 1 : count, p.loopType = type; });
}

Tween Tween::Relative() const {
  return With([](Playback& p) { p.relative = true; });
}

Tween Tween::From() const {
  // This makes the plan at once, and a plan may read `relative`, hence the order. Delays and
  // sequences ignore it.
  return With([](Playback& p) { p.Reverse(); });
}

Tween Tween::RealTime() const {
  return With([](Playback& p) { p.realTime = true; });
}

Tween Tween::OnStart(Callback callback) const {
  return With([&](Playback& p) { p.onStart = std::make_shared<Callback>(std::move(callback)); });
}

Tween Tween::OnUpdate(Callback callback) const {
  return With([&](Playback& p) { p.onUpdate = std::make_shared<Callback>(std::move(callback)); });
}

Tween Tween::OnComplete(Callback callback) const {
  return With([&](Playback& p) { p.onComplete = std::make_shared<Callback>(std::move(callback)); });
}

Tween Tween::Pause() const {
  return With([](Playback& p) { p.paused = true; });
}

Tween Tween::Play() const {
  return With([](Playback& p) { p.paused = false; });
}

void Tween::Rewind() const {
  Pause().With([](Playback& p) { p.Rewind(); });
}

void Tween::Restart() const {
  // The delay runs again, but OnStart is not called a second time.
  Play().With([](Playback& p) { p.Rewind(); });
}

void Tween::Complete() const {
  With([](Playback& p) { p.Complete(); });
}

void Tween::Kill(bool complete) const {
  With([&](Playback& p) { p.Kill(complete); });
}

bool Tween::IsActive() const { return Active() != nullptr; }

bool Tween::IsPlaying() const {
  const auto playback = Active();
  return playback && !playback->paused;
}

Wait Tween::operator co_await() const {
  // The condition holds a copy of the handle, so the awaited one may be a temporary. An empty
  // handle counts as over.
  return Until([tween = *this] { return !tween.IsActive(); }, Phase::Tweens);
}

namespace tween {

Tween Delay(Target owner, float seconds, Tween::Callback callback) {
  return Tween(World::Get<TweenSystem>().Add(std::make_shared<Playback>(owner, seconds)))
      .OnComplete(std::move(callback));
}

void Kill(Target target, bool complete) {
  // Of returns a list of its own, so callbacks may start or end tweens during the loop.
  for (const auto& playback : World::Get<TweenSystem>().Of(target)) Tween(playback).Kill(complete);
}

void Complete(Target target) {
  for (const auto& playback : World::Get<TweenSystem>().Of(target)) Tween(playback).Complete();
}

bool IsTweening(Target target) { return !World::Get<TweenSystem>().Of(target).empty(); }

}  // namespace tween
}  // namespace kk
