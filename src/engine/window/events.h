#pragma once

#include "engine/base/math.h"

union SDL_Event;

namespace kk {

// Passes an event of a window of that size on to the input, the Screen or the app state.
void ForwardEvent(const SDL_Event& event, Vec2 windowSize);

}  // namespace kk
