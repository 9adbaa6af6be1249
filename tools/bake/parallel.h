#pragma once

#include <cstddef>
#include <functional>

namespace kk::bake {

// Runs job(0) to job(count - 1) on the cores that are free; jobs may call it too. All jobs run even
// if some throw, and it then throws one error with each distinct message on a line of its own.
void ParallelFor(size_t count, const std::function<void(size_t)>& job);

}  // namespace kk::bake
