/*
 * Lays out a string in its rectangle and draws it, with its letters bobbing while a TextAnimation
 * runs beside it.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/pen.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/describe.h"

namespace kk {
namespace {

constexpr float kLetterLag = 0.08f;  // of a period

}  // namespace

KK_CLASS(Text, Graphic, text, fontSize, alignment, lineSpacing, wrap, shrinkToFit);
KK_CLASS(TextAnimation, Component, height, period);

Text::Text() { color = colors::kInk; }

const TextLayout& Text::LayoutIn(const Rect& area) const {
  const TextStyle style{fontSize, alignment, area, lineSpacing, wrap, shrinkToFit};
  // The area is part of the style, so a resized rectangle also brings a new layout.
  if (!layout_.font || text != setText_ || style != setStyle_) {
    layout_ = LayoutText(GameFont(), text, style);
    setText_ = text;
    setStyle_ = style;
  }
  return layout_;
}

void Text::Draw(Pen& pen, const Rect& area, Color tint) const {
  const Ref<TextAnimation> animation = Get<TextAnimation>();
  if (!animation || !animation->IsRunning()) return pen.Text(LayoutIn(area), tint);

  // A copy, since Apply adds to the positions and the kept layout must stay at rest.
  TextLayout moved = LayoutIn(area);
  animation->Apply(moved);
  pen.Text(moved, tint);
}

void TextAnimation::Apply(TextLayout& layout) const {
  if (period <= 0) return;
  float phase = Time::RealNow() / period;
  for (TextLayout::Glyph& glyph : layout.glyphs) {
    // The sine's lower half is cut off, so a letter rests for half of each period.
    glyph.position.y += height * std::max(0.f, std::sin(2 * kPi * phase));
    phase -= kLetterLag;
  }
}

}  // namespace kk
