#pragma once

#include "engine/base/random.h"

namespace kk {

// Both ends are included. Nothing keeps `min` below `max`. In a scene file: [min, max].
struct FloatRange {
  float min = 0, max = 0;

  float GetRandomWithin() const { return Random().Range(min, max); }
  float RandomValue() const { return GetRandomWithin(); }
  bool IsInRange(float value) const { return min <= value && value <= max; }
  bool isDefault() const { return min == 0 && max == 0; }
};

}  // namespace kk
