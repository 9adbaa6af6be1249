/*
 * Turns text into glyphs and glyphs into pictures. The file is opened twice: HarfBuzz shapes the
 * text and gives the cap height, while FreeType draws the glyphs and gives the line height. Shape
 * yields glyph ids for Rasterize, which draws each glyph once per raster size, packs it into a
 * shared texture page and keeps the picture. Font units and pixels are divided out on the way, so
 * measures leave here in ems.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/base/error.h"

namespace kk {
namespace {

constexpr int kPageSize = 512;  // texels
// Neighbours in a row thus have four clear texels between them, which keeps one from bleeding into
// the other when the texture is filtered.
constexpr int kMargin = 2;      // clear texels around a glyph
// Glyphs are rasterised at a few sizes only, so that growing text cannot fill the memory.
constexpr float kSizesPerOctave = 3;
constexpr float kSmallestEm = 8, kLargestEm = 256;  // texels
// A picture finer than the screen stays crisp wherever it falls between pixels.
constexpr float kOversampling = 1.3f;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;

// A texture that is filled with glyphs, row by row.
class Page {
 public:
  Page() {
    texture->width = texture->height = kPageSize;
    // The lambda shares the bitmap, so the texture outlives its Page and shows glyphs added later.
    texture->pixels = [bitmap = bitmap_] { return bitmap; };
  }

  // Where it was put, in texels and with its margin; empty when the page is full.
  std::optional<Rect> Add(const FT_Bitmap& glyph) {
    const int width = glyph.width + 2 * kMargin, height = glyph.rows + 2 * kMargin;
    // Starts a new row below the tallest glyph so far. A 30 by 40 glyph takes 34 by 44 texels; if
    // it is the tallest of the first row, the second begins at y 44.
    if (x_ + width > kPageSize) {
      x_ = 0;
      y_ = bottom_;
    }
    if (width > kPageSize || y_ + height > kPageSize) return std::nullopt;

    for (unsigned y = 0; y < glyph.rows; ++y) {
      for (unsigned x = 0; x < glyph.width; ++x) {
        const size_t texel = (y_ + kMargin + y) * kPageSize + x_ + kMargin + x;
        // Coverage goes into all four channels, which makes white with premultiplied alpha.
        std::fill_n(&bitmap_->pixels[texel * 4], 4, glyph.buffer[y * glyph.pitch + x]);
      }
    }
    ++texture->revision;
    const Rect place = Rect::FromCorners(Vec2(x_, y_), Vec2(x_ + width, y_ + height));
    x_ += width;
    bottom_ = std::max(bottom_, y_ + height);
    return place;
  }

  std::shared_ptr<Texture> texture = std::make_shared<Texture>();

 private:
  std::shared_ptr<Bitmap> bitmap_ = std::make_shared<Bitmap>(
      Bitmap{kPageSize, kPageSize, std::vector<uint8_t>(kPageSize* kPageSize * 4)});
  int x_ = 0, y_ = 0, bottom_ = 0;
};

// Rounds up to the next third of an octave between 8 and 256, which leaves 16 possible sizes. For
// 20 pixels per em, 26 are wanted; log2 is about 4.70, times 3 is 14.1, rounded up to 15, and 2 to
// the power 15/3 gives 32.
int RasterSize(float pixelsPerEm) {
  const float wanted = std::max(kSmallestEm, std::min(pixelsPerEm * kOversampling, kLargestEm));
  return RoundToInt(std::exp2(std::ceil(std::log2(wanted) * kSizesPerOctave) / kSizesPerOctave));
}

}  // namespace

struct Font::State {
  Picture Render(uint32_t glyph, int size) {
    // The face is shared by all sizes, so the size is set before each glyph.
    if (FT_Set_Pixel_Sizes(face.get(), 0, size) != 0 ||
        FT_Load_Glyph(face.get(), glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
      return {};
    }
    const FT_GlyphSlot slot = face->glyph;
    if (slot->bitmap.width == 0) return {};

    std::optional<Rect> place = page.Add(slot->bitmap);
    if (!place) {
      page = Page();
      place = page.Add(slot->bitmap);
    }
    // Still no place on an empty page means that the glyph is larger than a page.
    if (!place) return {};
    // The lower left corner, with y up. With bitmap_top 20 and 24 rows, the height is 28 with
    // margins and the bottom is 20 + 2 - 28 = -6: the glyph's own bottom at -4, less the margin.
    const Vec2 corner(slot->bitmap_left - kMargin, slot->bitmap_top + kMargin - place->height);
    return {page.texture,
            Rect::FromCorners(place->Min() / Vec2(kPageSize), place->Max() / Vec2(kPageSize)),
            Rect::FromCorners(corner / Vec2(size), (corner + place->Size()) / Vec2(size))};
  }

  // Members are destroyed in reverse order, so the face goes before the library, which would
  // otherwise free it first.
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  Owned<FT_FaceRec_, FT_Done_Face> face;
  Owned<hb_font_t, hb_font_destroy> shaper;
  Page page;  // the one being filled; pictures keep the earlier ones alive
  std::unordered_map<uint64_t, Picture> pictures;  // by glyph, in the high half, and size
};

Font& Font::Load(const std::string& path) {
  static std::map<std::string, std::unique_ptr<Font>> fonts;
  std::unique_ptr<Font>& font = fonts[path];
  // If the constructor throws, the entry stays null and the next call tries again.
  if (!font) font.reset(new Font(path));
  return *font;
}

Font::Font(const std::string& path) : state_(std::make_unique<State>()) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) Fail("cannot start FreeType");
  // Owned before the next step that can throw, so that a bad font file leaks nothing.
  state_->library.reset(library);
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0) Fail("cannot read the font '{}'", path);
  state_->face.reset(face);

  const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
  const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), 0));
  // The font holds its own references to the tables and the file, so the locals may go. Its scale
  // is units per em by default, hence the divisions by units_per_EM elsewhere.
  state_->shaper.reset(hb_font_create(tables.get()));
}

Font::~Font() = default;

float Font::LineHeight() const {
  return static_cast<float>(state_->face->height) / state_->face->units_per_EM;
}

float Font::CapHeight() const {
  hb_position_t height = 0;
  hb_ot_metrics_get_position_with_fallback(state_->shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT,
                                           &height);
  return static_cast<float>(height) / state_->face->units_per_EM;
}

std::vector<Font::ShapedGlyph> Font::Shape(std::string_view text) const {
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  hb_buffer_add_utf8(buffer.get(), text.data(), text.size(), 0, text.size());
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  // Fills in only what is unset, so the direction above stands and script and language are
  // guessed.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(state_->shaper.get(), buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const float em = state_->face->units_per_EM;
  std::vector<ShapedGlyph> glyphs;
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds a glyph id, and `cluster` is a byte offset into the text.
    glyphs.push_back({infos[i].codepoint, infos[i].cluster,
                      Vec2(places[i].x_offset, places[i].y_offset) / em, places[i].x_advance / em});
  }
  return glyphs;
}

const Font::Picture& Font::Rasterize(uint32_t glyph, float pixelsPerEm) {
  const int size = RasterSize(pixelsPerEm);
  // Blank and failed glyphs are stored too and not tried again. References into an unordered_map
  // survive its growth, so a returned picture stays valid as long as the Font.
  const auto [entry, added] = state_->pictures.try_emplace(uint64_t{glyph} << 32 | uint32_t(size));
  if (added) entry->second = state_->Render(glyph, size);
  return entry->second;
}

}  // namespace kk
