// The physics libraries abort or hang on wild numbers, so every number is checked on its way in.
#pragma once

#include <string_view>

#include "engine/base/error.h"
#include "engine/base/math.h"

namespace kk::physics {

inline constexpr float kMaxLength = 1e5f;
inline constexpr float kMaxAmount = 1e9f;
inline constexpr float kMinMass = 1e-4f;

// Each returns `value`, or throws when it is out of range or not a number.
inline float CheckRange(std::string_view name, float value, float min, float max = kMaxAmount) {
  if (!(value >= min && value <= max)) Fail("{} is {}, outside [{}, {}]", name, value, min, max);
  return value;
}

inline float CheckSize(std::string_view name, float value, float max = kMaxAmount) {
  return CheckRange(name, value, -max, max);
}

template <int N>
glm::vec<N, float> CheckSize(std::string_view name, glm::vec<N, float> value,
                             float max = kMaxAmount) {
  for (int axis = 0; axis < N; ++axis) CheckSize(name, value[axis], max);
  return value;
}

}  // namespace kk::physics
