#pragma once

#include <vector>

#include "engine/base/color.h"

namespace kk {

struct Keyframe {
  float time = 0, value = 0;
  float inTangent = 0, outTangent = 0;  // slopes; an infinite one makes a step
};

// A function through keys in rising time, cubic between them and level outside them.
struct Curve {
  std::vector<Keyframe> keys;

  static Curve Constant(float value);
  static Curve Linear(float time0, float value0, float time1, float value1);
  static Curve EaseInOut(float time0, float value0, float time1, float value1);

  float Evaluate(float time) const;  // 0 without keys
};

// Colours blended between stops in rising time, and held outside them.
struct Gradient {
  struct Stop {
    float time = 0;
    Color color;
  };
  std::vector<Stop> stops;

  Color Evaluate(float time) const;  // white without stops
};

}  // namespace kk
