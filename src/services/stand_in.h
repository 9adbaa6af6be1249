// What the stand-ins have in common.
#pragma once

#include <functional>

#include "engine/base/random.h"
#include "engine/scene/world.h"

namespace kk::services {

// Calls back in the next frame, paused or not.
inline void Later(std::function<void()> callback) {
  StartDetachedTask(CallAfter(NextFrame(), std::move(callback)));
}

// How often the stand-ins fail, from 0 (never) to 1 (always). Tests set it: World::Get<Failures>().
struct Failures : System {
  float networkLoad = 0, networkShow = 0;
  float mediationLoad = 0, mediationShow = 0;
  float analyticsCheck = 0;
  float reviewRequest = 0, reviewLaunch = 0;

  static bool Strike(float Failures::*chance) {
    Failures& failures = World::Get<Failures>();
    return failures.*chance > 0 && failures.generator.Value() <= failures.*chance;
  }

  Generator generator{World::Current().seed()};
};

}  // namespace kk::services
