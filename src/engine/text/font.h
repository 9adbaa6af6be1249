#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/assets.h"

namespace kk {

// A typeface. All its measures are in ems, with y up from the baseline.
class Font {
 public:
  struct ShapedGlyph {
    uint32_t id = 0;
    uint32_t byte = 0;  // where its character starts in the text
    Vec2 offset;
    float advance = 0;
  };

  struct Picture {
    std::shared_ptr<const Texture> texture;  // null for a blank glyph
    Rect uv;                                 // from the texture's top left
    Rect bounds;
  };

  // Loads a file once and keeps it. Throws when it is no font.
  static Font& Load(const std::string& path);
  ~Font();

  float LineHeight() const;
  float CapHeight() const;

  // The kerned glyphs of UTF-8 text.
  std::vector<ShapedGlyph> Shape(std::string_view text) const;
  // A white picture of the glyph, fine enough to be shown at that size.
  const Picture& Rasterize(uint32_t glyph, float pixelsPerEm);

 private:
  explicit Font(const std::string& path);

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kk
