/*
 * Moves a component through its life cycle and starts its routines. Changes to the enabled switch,
 * the object's activity and the finished flag lead to Refresh(), which compares them with what has
 * already been called and makes up the difference. Standard exceptions from those callbacks end in
 * Guard.
 */
#include "engine/base/log.h"
#include "engine/scene/describe.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kk {

KK_RECORD(Component).Property("enabled", &Component::Enabled, &Component::SetEnabled);

void Component::SetEnabled(bool enabled) {
  // One that awaits its creation keeps its turn.
  if (std::exchange(enabled_, enabled) != enabled && created_) Refresh();
}

RoutineHandle Component::Start(Routine routine) {
  if (!object()->IsActive()) {
    log::Error("A routine cannot start on the inactive object {}", object_->Path());
    return {};
  }
  return World::Current().scheduler().Start(std::move(routine), this,
                                            Scheduler::Lifetime::WhileActive);
}

RoutineHandle Component::StartTask(Routine task) {
  return World::Current().scheduler().Start(std::move(task), this, Scheduler::Lifetime::WhileAlive);
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
  return Start(CallAfter(Seconds(seconds), std::move(action)));
}

void Component::Call(void (Component::*step)()) {
  Guard(typeid(*this), [&] { (this->*step)(); });
}

// Brings the life cycle in line with the switches. Any step may flip them again.
void Component::Refresh() {
  const auto isActive = [&] { return object_ && object_->IsActive() && !finished_; };

  if (!created_ && isActive()) {
    // Set before OnCreate runs, because OnCreate may flip a switch and re-enter Refresh(), which
    // would otherwise create it twice.
    created_ = true;
    World::Current().created_.push_back(this);
    Call(&Component::OnCreate);
  }
  // The switches are read afresh, since OnCreate may have changed them: a component that disables
  // itself there gets no OnEnable.
  if (running_ == (enabled_ && isActive())) return;

  running_ = !running_;
  if (running_ && !started_) World::Current().toStart_.emplace_back(this);
  Call(running_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish() {
  if (std::exchange(finished_, true)) return;
  // With finished_ set this can only switch off, so a running component gets OnDisable before
  // OnDestroy.
  Refresh();
  if (created_) Call(&Component::OnDestroy);
}

}  // namespace kk
