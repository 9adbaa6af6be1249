#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace kk {

// The package's "common:font.ttf"; the installed copy of the same face when it has none.
Font& GameFont();

// Text in the world, with colour and size tags (see LayoutText). It starts out ink-coloured.
class TextRenderer : public Renderer {
 public:
  TextRenderer();

  std::string text;
  float fontSize = 0.5f;  // local units to an em
  TextAlignment alignment = TextAlignment::Center;
  Vec2 size;  // A box around the origin to wrap and align in; zero aligns at the origin.
  float lineSpacing = 1;

  Rect LocalBounds() const override;
  void Draw(Pen& pen) const override;

 private:
  TextLayout Layout() const;
};

}  // namespace kk
