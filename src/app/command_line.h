#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"

namespace kk {

struct CommandLine {
  std::optional<Vec2> size;
  std::string dataFolder, settingsFile, scene;

  // Empty when it has answered --help or --version. A bad option throws.
  static std::optional<CommandLine> Parse(int argc, const char* const* argv);
};

// "540x960". Throws at anything else, and at a size that no window has.
Vec2 ParseSize(const std::string& text);

}  // namespace kk
