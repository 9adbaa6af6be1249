#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace kk {

// Text in the game's font, aligned in its object's rectangle. It may hold the tags of LayoutText.
class Text : public Graphic {
 public:
  Text();  // in the colour of ink

  std::string text;
  float fontSize = 40;  // canvas units
  TextAlignment alignment = TextAlignment::Center;
  float lineSpacing = 1;
  bool wrap = true;
  bool shrinkToFit = false;

  void Draw(Pen& pen, const Rect& area, Color tint) const override;

 private:
  const TextLayout& LayoutIn(const Rect& area) const;

  mutable std::string setText_;
  mutable TextStyle setStyle_;
  mutable TextLayout layout_;
};

// Makes the letters of its object's Text bob one after another, in real time.
class TextAnimation : public Component {
 public:
  float height = 6;     // canvas units
  float period = 1.2f;  // seconds

  void Apply(TextLayout& layout) const;
};

}  // namespace kk
