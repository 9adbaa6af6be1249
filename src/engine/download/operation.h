#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/routine.h"

namespace kk::download {

// Work that ends on a later frame, well or badly. It goes on whether or not anyone keeps its
// handle.
template <class T>
struct Operation {
  bool Succeeded() const { return done && error.empty(); }

  bool done = false;
  float progress = 0;  // 0 to 1
  std::string error;
  T result{};
};

// Await it, look at it, or give the call that starts it a Callback.
template <class T>
using Handle = std::shared_ptr<const Operation<T>>;
template <class T>
using Callback = std::function<void(const Operation<T>&)>;

template <class T>
Wait operator co_await(Handle<T> handle) {
  return Until([handle] { return handle->done; });
}

namespace detail {

template <class T>
Routine Complete(std::shared_ptr<Operation<T>> operation, Routine work, Callback<T> done) {
  co_await NextFrame();
  try {
    co_await work;
    operation->progress = 1;
  } catch (const std::exception& failure) {
    operation->error = failure.what();
  }
  operation->done = true;
  if (done) done(*operation);
}

// Runs the routine `work(operation, args...)` from the next frame on. It fails by throwing.
template <class T, class Work, class... Args>
Handle<T> Begin(Callback<T> done, Work work, Args... args) {
  const auto operation = std::make_shared<Operation<T>>();
  StartDetachedTask(Complete(operation, work(*operation, std::move(args)...), std::move(done)));
  return operation;
}

}  // namespace detail
}  // namespace kk::download
