#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/text/font.h"

namespace kk {

enum class TextAlignment {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

struct TextStyle {
  float size = 1;  // of an em, in the units of `box`
  TextAlignment alignment = TextAlignment::Center;
  // The text is aligned in it. Lines wrap at spaces to its width, unless that is 0.
  Rect box;
  float lineSpacing = 1;
  bool wrap = true;
  bool shrinkToFit = false;  // Text that would overflow the box is made smaller.

  bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
  struct Glyph {
    uint32_t id = 0;
    Vec2 position;  // on the baseline
    float size = 1;
    std::optional<Color> color;  // from a tag
  };

  Font* font = nullptr;
  std::vector<Glyph> glyphs;
  Rect bounds;  // of its lines
};

// Sets UTF-8 text, which may hold line breaks and the tags <color=#rrggbb> or <color=yellow> and
// <size=50> (in the style's units) or <size=150%>, closed by </color> and </size>. Anything else is
// shown as it is.
TextLayout LayoutText(Font& font, std::string_view text, const TextStyle& style);

}  // namespace kk
