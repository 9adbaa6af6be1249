/*
 * Steps coroutines from one wait to the next. Start wraps a routine in a shared Run and steps it
 * at once; when it awaits a Wait, await_suspend records in the Run under `stepping` what to resume
 * and when, and Resume steps it again once phase, frame, time and condition agree. A run that is
 * stopped or loses its owner merely ceases to be live; its locals stay until Sweep or Clear drops
 * it.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kk {

struct detail::Run {
  Routine routine;
  Ref<Component> owner;
  Scheduler::Lifetime lifetime;
  int epoch;  // the owner's when it began
  bool ended = false;

  std::coroutine_handle<> next;  // the innermost routine, which waits
  Wait wait;
  int dueFrame = 0;
  double dueTime = 0;
};

namespace {

// Sums of frame times fall a hair short of the round number that they should reach.
constexpr double kTimeSlack = 1e-6;

// The run being stepped, which tells await_suspend where to store the wait. It is null outside
// Step, so a Wait can be awaited only in a routine that the Scheduler runs.
detail::Run* stepping = nullptr;

double NowFor(const Wait& wait) {
  const Clock& clock = World::Current().clock();
  return wait.realTime ? clock.realNow : clock.now;
}

bool IsDue(const detail::Run& run) {
  return Time::Frame() >= run.dueFrame && NowFor(run.wait) >= run.dueTime &&
         (!run.wait.until || run.wait.until());
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> routine) const {
  stepping->next = routine;
  stepping->dueFrame = Time::Frame() + frames;
  // Ten frames of 0.1 sum to 0.9999999999999999, so without the slack a wait of one second would
  // last a frame too long.
  stepping->dueTime = NowFor(*this) + seconds - kTimeSlack;
  stepping->wait = *this;
}

bool RoutineHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && Scheduler::IsLive(*run);
}

void RoutineHandle::Stop() const {
  // This only marks the run: a routine that stops itself still goes on to its next wait, and is
  // not resumed from there.
  if (const auto run = run_.lock()) run->ended = true;
}

Wait RoutineHandle::operator co_await() const {
  return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle StartDetachedTask(Routine task) {
  return World::Current().scheduler().Start(std::move(task), nullptr,
                                            Scheduler::Lifetime::Detached);
}

Routine CallAfter(Wait wait, std::function<void()> action) {
  co_await wait;
  if (action) action();
}

RoutineHandle Scheduler::Start(Routine routine, Component* owner, Lifetime lifetime) {
  if (!routine.handle_) Fail("cannot start an empty routine");
  const auto run = std::make_shared<detail::Run>(
      detail::Run{std::move(routine), owner, lifetime, owner ? owner->routineEpoch_ : 0});
  run->next = run->routine.handle_;
  runs_.push_back(run);
  Step(*run);
  return RoutineHandle(run);
}

bool Scheduler::IsLive(const detail::Run& run) {
  if (run.ended) return false;
  if (run.lifetime == Lifetime::Detached) return true;
  // A WhileActive routine begun at epoch 3 is dead once its owner's epoch is 4, without anyone
  // searching the list for it.
  return run.owner &&
         (run.lifetime == Lifetime::WhileAlive || run.owner->routineEpoch_ == run.epoch);
}

void Scheduler::Step(detail::Run& run) {
  const Component* owner = run.owner.get();
  const std::type_info& where = owner ? typeid(*owner) : typeid(Routine);

  // A routine may start another as it runs, so steps nest, and the outer run has to be put back
  // for its own next wait.
  detail::Run* const outer = std::exchange(stepping, &run);
  run.next.resume();
  stepping = outer;

  if (!run.routine.handle_.done()) return;
  run.ended = true;
  Guard(where, [&] { run.routine.await_resume(); });
}

void Scheduler::Resume(Phase phase) {
  // Routines started during the pass have had their step.
  for (size_t i = 0, count = runs_.size(); i < count; ++i) {
    // The Run is held by pointer, so this reference survives when a step starts a routine and
    // runs_ reallocates. Entries must not be removed during the pass.
    detail::Run& run = *runs_[i];
    if (run.wait.phase != phase || !IsLive(run)) continue;
    try {
      // The condition may itself stop this run or destroy its owner, hence the second look.
      if (IsDue(run) && IsLive(run)) Step(run);
    } catch (const std::exception& error) {  // from the condition
      run.ended = true;
      ReportFault(typeid(Routine), error);
    }
  }
}

bool Scheduler::Sweep() {
  // Their locals are destroyed last, as a destructor may start a routine.
  const auto dead = std::ranges::stable_partition(runs_, [](auto& run) { return IsLive(*run); });
  const std::vector ended(dead.begin(), dead.end());
  runs_.erase(dead.begin(), dead.end());
  return !ended.empty();
}

// The member is emptied first, so a routine started by a destructor lands in the new list and not
// in the one being destroyed.
void Scheduler::Clear() { std::exchange(runs_, {}); }

}  // namespace kk
