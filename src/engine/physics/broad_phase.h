#pragma once

#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace kk::physics {

// The indices of every two boxes that overlap or touch, the lower one first.
std::vector<std::pair<size_t, size_t>> MeetingPairs(const std::vector<Rect>& boxes);

}  // namespace kk::physics
