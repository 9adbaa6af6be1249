// Actions put off on a routine of `host`, which drops them when its object is deactivated. An
// empty action is allowed.
#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace kk::ComponentExtension {

using Action = std::function<void()>;

// At the end of this frame, after it is drawn.
RoutineHandle WaitOneFrame(Ref<Component> host, Action action);

// Frames are counted through pauses. With none to wait for, the action runs at once.
RoutineHandle WaitFrames(Ref<Component> host, Action action, int numFrames);

// With nothing to wait for, these two run the action at once, need no host and return no handle.
RoutineHandle WaitToDo(Ref<Component> host, Action action, float waitDuration);  // scaled seconds
RoutineHandle WaitToDoUntil(Ref<Component> host, Action action, std::function<bool()> predicate);

}  // namespace kk::ComponentExtension
