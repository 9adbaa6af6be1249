// Colours as six hex digits, and tints.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"

namespace kk::QxUtils {

int HexToInt(char16_t hexChar);  // -1 for what is no hex digit
char GetHex(int integer);        // 'F' outside [0, 15]

// Reads RRGGBB from the first six characters and throws when there are fewer. Any other
// character, a leading '#' too, counts as the digit -1.
Color HexToRGB(std::string_view hexColor);

// `fromColor` with the hue of `toBaseColor`.
Color TintColor(Color fromColor, Color toBaseColor);

// Blends hue, saturation and value, each along a straight line, and keeps the alpha of `fromColor`.
Color TintColorPerc(Color fromColor, Color toColor, float percentage = 1);

}  // namespace kk::QxUtils

namespace kk::QxExtensionMethods {

// RRGGBB. The channels are scaled by 254, so white is FEFEFE.
std::string ToHex(Color color);

inline Color ToColor(std::string_view text) { return QxUtils::HexToRGB(text); }

}  // namespace kk::QxExtensionMethods
