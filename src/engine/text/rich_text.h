#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace kk {

// Text with its colour and size tags taken out.
struct RichText {
  struct Look {
    float scale = 1;  // of the base size
    std::optional<Color> color;
  };

  static RichText Parse(std::string_view text, float baseSize);

  std::string plain;
  std::vector<Look> looks;  // one for each byte
};

}  // namespace kk
