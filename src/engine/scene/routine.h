// Code that spans frames, as coroutines:
//
//   Routine Door::Open() {
//     co_await Seconds(0.5f);
//     co_await Creak();  // another routine, run to its end
//   }
//   Start(Open());
//
// A routine must take its arguments by value. A lambda's captures die with the lambda, so write
// routines as functions.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/phase.h"

namespace kk {

namespace detail {
struct Run;  // one started routine
}

// What a routine can wait for. It goes on in `phase` once all the conditions hold.
struct Wait {
  Phase phase = Phase::Routines;
  int frames = 1;
  float seconds = 0;
  bool realTime = false;
  std::function<bool()> until;

  bool await_ready() const { return frames == 0 && seconds <= 0 && until && until(); }
  void await_suspend(std::coroutine_handle<> routine) const;
  void await_resume() const {}
};

inline Wait NextFrame() { return {}; }
inline Wait Frames(int count) { return {.frames = count}; }
inline Wait NextPhysicsStep() { return {.phase = Phase::Physics, .frames = 0}; }
inline Wait EndOfFrame() { return {.phase = Phase::EndOfFrame, .frames = 0}; }
// These three last until the next frame at least. Only the first stands still in a pause.
inline Wait Seconds(float seconds) { return {.seconds = seconds}; }
inline Wait RealSeconds(float seconds) { return {.seconds = seconds, .realTime = true}; }
inline Wait Delay(int milliseconds) { return RealSeconds(static_cast<float>(milliseconds) / 1000); }
// Does not wait at all when the condition already holds.
inline Wait Until(std::function<bool()> condition, Phase phase = Phase::Routines) {
  return {.phase = phase, .frames = 0, .until = std::move(condition)};
}

// A coroutine that has not begun. Start it on a component, or await it from another routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        return self.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  friend class Scheduler;
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// A started routine or task. It may be kept, stopped or awaited after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  explicit operator bool() const { return started_; }  // It was given a routine, ended or not.
  bool IsRunning() const;
  void Stop() const;  // One that stops itself runs on to its next wait.

  Wait operator co_await() const;

 private:
  friend class Scheduler;
  explicit RoutineHandle(std::weak_ptr<detail::Run> run) : run_(std::move(run)), started_(true) {}

  std::weak_ptr<detail::Run> run_;
  bool started_ = false;
};

// Starts a task that belongs to no component: it runs until it returns or the World ends.
RoutineHandle StartDetachedTask(Routine task);

// A routine that waits and then calls `action`, if there is one.
Routine CallAfter(Wait wait, std::function<void()> action);

}  // namespace kk
