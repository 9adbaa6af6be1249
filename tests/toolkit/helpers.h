#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/log.h"
#include "engine/base/math.h"

namespace kk {

inline Vec4 AsVec4(Vec2 v) { return {v, 0, 0}; }
inline Vec4 AsVec4(Vec3 v) { return {v, 0}; }
inline Vec4 AsVec4(Color c) { return {c.r, c.g, c.b, c.a}; }

// Matches a vector or a colour by its components; those left out are 0.
inline auto IsAt(float x, float y, float z = 0, float w = 0, float tolerance = 1e-3f) {
  const auto components = [](const auto& value) {
    const Vec4 v = AsVec4(value);
    return std::vector{v.x, v.y, v.z, v.w};
  };
  return testing::ResultOf(components,
                           testing::Pointwise(testing::FloatNear(tolerance), {x, y, z, w}));
}

// Collects the log while it lives.
struct LogLines {
  LogLines() {
    log::SetListener([this](log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogLines() { log::SetListener({}); }

  std::vector<std::string> lines;
};

}  // namespace kk
