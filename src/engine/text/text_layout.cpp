/*
 * Breaks tagged text into lines, shrinks it if asked, and places its glyphs in a box. The text is
 * parsed and shaped once; lines are then broken and measured in ems, so trying another size only
 * means breaking them again. Measuring and placing read the lines of the last BreakLines, which
 * must have run with the same size.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/rich_text.h"

namespace kk {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.25f;  // of the style's size, when shrinking to fit

// A run of glyphs. Lengths are in ems of the base size.
struct Line {
  size_t begin = 0, end = 0;
  float width = 0;     // without trailing spaces
  float scale = 1;     // of its largest glyph
  float baseline = 0;  // below the top of the first line's capitals
};

class Typesetter {
 public:
  Typesetter(Font& font, std::string_view text, const TextStyle& style)
      : font_(font),
        style_(style),
        text_(RichText::Parse(text, style.size)),
        glyphs_(font.Shape(text_.plain)) {}

  TextLayout Set() {
    float size = style_.size;
    BreakLines(size);
    while (style_.shrinkToFit && !Fits(size) && size > style_.size * kSmallestShare) {
      size *= kShrinkStep;
      BreakLines(size);
    }
    return Place(size);
  }

 private:
  char Character(size_t glyph) const { return text_.plain[glyphs_[glyph].byte]; }
  const RichText::Look& Look(size_t glyph) const { return text_.looks[glyphs_[glyph].byte]; }
  float Advance(size_t glyph) const { return glyphs_[glyph].advance * Look(glyph).scale; }

  // Takes whole words while they fit; a word longer than the line overflows it.
  Line LineFrom(size_t begin, float room) const {
    Line line{begin, begin};
    std::optional<Line> atLastSpace;
    for (float x = 0; line.end < glyphs_.size() && Character(line.end) != '\n'; ++line.end) {
      x += Advance(line.end);
      if (Character(line.end) == ' ') {
        // The copy ends at this space, so the next line begins just after it. Leading spaces
        // record no break, which would give an empty line.
        if (line.width > 0) atLastSpace = line;
        continue;
      }
      if (room > 0 && x > room && atLastSpace) return *atLastSpace;
      // The first visible glyph replaces the default of 1, so a line of small text gets less
      // height.
      line.scale = std::max(line.width > 0 ? line.scale : 0, Look(line.end).scale);
      line.width = x;
    }
    return line;
  }

  void BreakLines(float size) {
    lines_.clear();
    // A box 200 wide has room for 10 ems at size 20, and for 10.5 at size 19. Without wrapping, 0
    // stands for no limit.
    const float room = style_.wrap ? style_.box.width / size : 0;
    // With <=, empty text still gives one line, which Extent relies on, and a final line break
    // gives an empty last one.
    for (size_t begin = 0; begin <= glyphs_.size(); begin = lines_.back().end + 1) {
      Line line = LineFrom(begin, room);
      line.baseline = lines_.empty() ? font_.CapHeight() * line.scale
                                     : lines_.back().baseline +
                                           font_.LineHeight() * style_.lineSpacing * line.scale;
      lines_.push_back(line);
    }
  }

  // As much room above the capitals as below the last baseline, so that centred text looks centred.
  float Margin() const { return (font_.LineHeight() - font_.CapHeight()) / 2; }

  Vec2 Extent() const {
    float width = 0;
    for (const Line& line : lines_) width = std::max(width, line.width);
    return {width, lines_.back().baseline + 2 * Margin()};
  }

  bool Fits(float size) const {
    const Vec2 extent = Extent() * size;
    const Rect& box = style_.box;
    return (box.width <= 0 || extent.x <= box.width) && (box.height <= 0 || extent.y <= box.height);
  }

  TextLayout Place(float size) const {
    const int alignment = static_cast<int>(style_.alignment);
    // The enum runs through three columns in each row from the top: BottomLeft is 6, so column 0
    // and row 2, and the anchor is (0, 0).
    const int column = alignment % 3, row = alignment / 3;
    const Vec2 anchor(column / 2.f, 1 - row / 2.f);
    const Vec2 extent = Extent() * size;
    const Vec2 corner = style_.box.Min() + (style_.box.Size() - extent) * anchor;

    TextLayout layout{&font_, {}, Rect::FromCorners(corner, corner + extent)};
    for (const Line& line : lines_) {
      // Baselines are measured downwards but y points up, hence the subtraction from the top edge.
      Vec2 at = corner + Vec2((extent.x - line.width * size) * anchor.x,
                              extent.y - (Margin() + line.baseline) * size);
      for (size_t i = line.begin; i < line.end; ++i) {
        const float em = size * Look(i).scale;
        layout.glyphs.push_back({glyphs_[i].id, at + glyphs_[i].offset * em, em, Look(i).color});
        at.x += Advance(i) * size;
      }
    }
    return layout;
  }

  Font& font_;
  const TextStyle& style_;
  // Has to stay above glyphs_: members are initialised in this order, and shaping reads the parsed
  // text.
  RichText text_;
  std::vector<Font::ShapedGlyph> glyphs_;
  std::vector<Line> lines_;
};

}  // namespace

TextLayout LayoutText(Font& font, std::string_view text, const TextStyle& style) {
  return Typesetter(font, text, style).Set();
}

}  // namespace kk
