// Whole numbers read from JSON that came from outside: a fraction, or a number beyond the type's
// range, is refused instead of being converted.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/error.h"

namespace kk {

template <class T>
T WholeNumber(const nlohmann::json& json) {
  if (json.is_number_unsigned()) {
    if (const auto number = json.get<uint64_t>(); std::in_range<T>(number)) return T(number);
  } else if (json.is_number_integer()) {
    if (const auto number = json.get<int64_t>(); std::in_range<T>(number)) return T(number);
  }
  Fail("{} is not a whole number in range", json.dump());
}

}  // namespace kk
