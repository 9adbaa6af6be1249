#pragma once

#include <functional>
#include <utility>

#include "engine/scene/ref.h"

namespace kk {

// What the caller of an ad wants done once the game may go on.
using Continuation = std::function<void()>;

// It is cleared first, as it may well ask for another ad.
inline void RunAndClear(Continuation& continuation) {
  if (const Continuation action = std::exchange(continuation, {})) action();
}

// A callback for a service, which may answer after the component is gone.
template <class T, class... Args>
auto WhileAlive(T* component, void (T::*method)(Args...)) {
  return [ref = Ref(component), method](Args... args) {
    if (ref) (ref.get()->*method)(args...);
  };
}

}  // namespace kk
