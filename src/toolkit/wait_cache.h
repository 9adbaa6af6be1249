#pragma once

#include "engine/scene/routine.h"

namespace kk::WaitForSecondCache {

// The one wait for exactly that much scaled time. Any number of routines may await it at once.
const Wait& Get(float time);

}  // namespace kk::WaitForSecondCache
