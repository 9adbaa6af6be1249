/*
 * Holds a colour as four floats, with arithmetic that treats alpha like the other channels and
 * clamps nothing, so a sum or difference may leave the range of 0 to 1.
 */
#pragma once

#include <optional>
#include <string_view>

namespace kk {

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
  // The default is opaque white, which leaves a colour unchanged when multiplied with it.
  float r = 1, g = 1, b = 1, a = 1;

  // "rrggbb" or "rrggbbaa", with or without a leading '#'.
  static std::optional<Color> FromHex(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Fades alpha as well: kWhite * 0.5f is a half-transparent grey. WithAlpha can set alpha back.
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

namespace colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kYellow{1, 0.92f, 0.016f, 1};
inline constexpr Color kCyan{0, 1, 1, 1};
inline constexpr Color kMagenta{1, 0, 1, 1};
}  // namespace colors

}  // namespace kk
