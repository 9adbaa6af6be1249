/*
 * Reads a hex colour into one 32-bit number, red in the top byte and alpha in the lowest, and
 * scales each byte to 0 to 1.
 */
#include "engine/base/color.h"

#include <charconv>
#include <cstdint>

namespace kk {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;

  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit.
  if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
  if (text.size() == 6) bits = bits << 8 | 0xff;

  const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace kk
