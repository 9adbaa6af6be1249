/*
 * Puts an action off by starting a routine on the host, or runs it on the spot when the wait is
 * already over. CallNow serves that second case and gives back an empty handle.
 */
#include "utilities/component_extension.h"

namespace kk::ComponentExtension {
namespace {

Routine CallAfterFrames(int numFrames, Action action) {
  if (numFrames > 0) co_await Frames(numFrames);
  if (action) action();
}

RoutineHandle CallNow(const Action& action) {
  if (action) action();
  return {};
}

}  // namespace

RoutineHandle WaitOneFrame(Ref<Component> host, Action action) {
  return host->Start(CallAfter(EndOfFrame(), std::move(action)));
}

RoutineHandle WaitFrames(Ref<Component> host, Action action, int numFrames) {
  // Even with no frames to wait for this goes through the host, so unlike WaitToDo it needs one.
  return host->Start(CallAfterFrames(numFrames, std::move(action)));
}

RoutineHandle WaitToDo(Ref<Component> host, Action action, float waitDuration) {
  return waitDuration <= 0 ? CallNow(action) : host->After(waitDuration, std::move(action));
}

RoutineHandle WaitToDoUntil(Ref<Component> host, Action action, std::function<bool()> predicate) {
  // The predicate is called here before it is moved into the routine, so it must not be empty.
  if (predicate()) return CallNow(action);
  return host->Start(CallAfter(Until(std::move(predicate)), std::move(action)));
}

}  // namespace kk::ComponentExtension
