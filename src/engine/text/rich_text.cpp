/*
 * Takes colour and size tags out of a text and records the look of each byte that remains. Parse
 * offers each possible tag to OpenTags, which has separate stacks for colours and sizes, so the
 * two kinds may overlap freely. What is no valid tag stays in the text.
 */
#include "engine/text/rich_text.h"

#include <charconv>
#include <cmath>

namespace kk {
namespace {

class OpenTags {
 public:
  explicit OpenTags(float baseSize) : baseSize_(baseSize) {}

  // `tag` is what stands between the angle brackets. False when it is none of ours.
  bool Apply(std::string_view tag) {
    constexpr std::string_view kColor = "color=", kSize = "size=";
    if (tag == "/color") return Close(colors_);
    if (tag == "/size") return Close(scales_);
    if (tag.starts_with(kColor)) return Open(colors_, ParseColor(tag.substr(kColor.size())));
    if (tag.starts_with(kSize)) return Open(scales_, ParseScale(tag.substr(kSize.size())));
    return false;
  }

  RichText::Look Look() const {
    // An inner size replaces the outer one; they do not multiply.
    return {scales_.empty() ? 1 : scales_.back(),
            colors_.empty() ? std::nullopt : std::optional(colors_.back())};
  }

 private:
  template <class T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& stack) {
    // A closing tag with nothing open is still taken out of the text.
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  static std::optional<Color> ParseColor(std::string_view text) {
    return Color::FromHex(text == "yellow" ? "#ffd95e" : text);
  }

  std::optional<float> ParseScale(std::string_view text) const {
    const bool percent = text.ends_with('%');
    const char* end = text.data() + text.size() - percent;
    float value = 0;
    // The number must fill the whole text, so "20px" is refused. With a base size of 40, "20" and
    // "50%" both give 0.5.
    const bool whole = std::from_chars(text.data(), end, value).ptr == end;
    const float scale = value / (percent ? 100 : baseSize_);
    return whole && scale > 0 && std::isfinite(scale) ? std::optional(scale) : std::nullopt;
  }

  float baseSize_;
  std::vector<Color> colors_;
  std::vector<float> scales_;
};

}  // namespace

RichText RichText::Parse(std::string_view text, float baseSize) {
  RichText rich;
  OpenTags tags(baseSize);
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t close = text[i] == '<' ? text.find('>', i) : text.npos;
    if (close != text.npos && tags.Apply(text.substr(i + 1, close - i - 1))) {
      i = close;
    } else {
      // Only the '<' of a refused tag is copied, and the scan goes on right after it. So in
      // "a<b<size=20>" the size tag is still found.
      rich.plain += text[i];
      rich.looks.push_back(tags.Look());
    }
  }
  return rich;
}

}  // namespace kk
