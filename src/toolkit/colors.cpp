/*
 * Converts colours to and from hex digits, and tints them by going through hue, saturation and
 * value and back.
 */
#include "toolkit/colors.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"
#include "toolkit/utf16.h"

namespace kk {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Hue, saturation and value, each from 0 to 1.
Vec3 ToHsv(Color c) {
  const float value = std::max({c.r, c.g, c.b});
  const float chroma = value - std::min({c.r, c.g, c.b});
  // Greys have no hue and would divide by zero below, so they get hue 0.
  if (chroma == 0 || value == 0) return {0, 0, value};

  // The brightest channel picks the third of the colour wheel. (1, 0, 0.5) gives -0.5 sixths,
  // which Repeat wraps to a hue of about 0.917.
  const float sixths = value == c.r   ? (c.g - c.b) / chroma
                       : value == c.g ? (c.b - c.r) / chroma + 2
                                      : (c.r - c.g) / chroma + 4;
  return {Repeat(sixths / 6, 1), chroma / value, value};
}

Color FromHsv(Vec3 hsv, float alpha) {
  const auto channel = [&](float phase) {
    const float sixths = Repeat(phase + hsv.x * 6, 6);
    return hsv.z * (1 - hsv.y * Clamp01(std::min(sixths, 4 - sixths)));
  };
  return {channel(5), channel(3), channel(1), alpha};
}

// For a whole number that may be too large for an int, or NaN.
char HexDigit(float whole) {
  // Converting a float that does not fit an int is undefined, so such values, and NaN, which fails
  // the comparison, go in as -1 and come out as 'F'.
  return QxUtils::GetHex(std::abs(whole) < kHexDigits.size() ? static_cast<int>(whole) : -1);
}

}  // namespace

namespace QxUtils {

int HexToInt(char16_t hexChar) {
  if (hexChar >= u'0' && hexChar <= u'9') return hexChar - u'0';
  if (hexChar >= u'A' && hexChar <= u'F') return hexChar - u'A' + 10;
  if (hexChar >= u'a' && hexChar <= u'f') return hexChar - u'a' + 10;
  return -1;
}

char GetHex(int integer) {
  return integer >= 0 && integer < std::ssize(kHexDigits) ? kHexDigits[integer] : 'F';
}

Color HexToRGB(std::string_view hexColor) {
  const std::u16string digits = ToUtf16(hexColor);
  const auto channel = [&](int at) {
    return (HexToInt(digits.at(at)) * 16 + HexToInt(digits.at(at + 1))) / 255.f;
  };
  return {channel(0), channel(2), channel(4), 1};
}

Color TintColor(Color fromColor, Color toBaseColor) {
  Vec3 hsv = ToHsv(fromColor);
  // A grey base has hue 0, so it tints towards red; a grey fromColor has no saturation and stays
  // grey.
  hsv.x = ToHsv(toBaseColor).x;
  return FromHsv(hsv, fromColor.a);
}

Color TintColorPerc(Color fromColor, Color toColor, float percentage) {
  // Hue does not take the short way round: halfway from 0.9 to 0.1 is 0.5, not 0.
  return FromHsv(Lerp(ToHsv(fromColor), ToHsv(toColor), percentage), fromColor.a);
}

}  // namespace QxUtils

std::string QxExtensionMethods::ToHex(Color color) {
  std::string hex;
  for (const float channel : {color.r, color.g, color.b}) {
    const float scaled = channel * 254;
    hex += HexDigit(std::floor(scaled / 16));
    // 0.5 scales to 127, which gives 7 and 15, or 7F. A remainder of 15.5 or more rounds to 16,
    // which is written as F without a carry.
    hex += HexDigit(std::nearbyint(std::fmod(scaled, 16.f)));
  }
  return hex;
}

}  // namespace kk
