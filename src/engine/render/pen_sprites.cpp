/*
 * Lays out sprites and text as flat quads. Sliced and Tiled share Grid, which divides each axis by
 * itself with Divide and draws every row with every column. Quads end in Patch, which projects
 * them, drops those off the screen and picks a mipmap; only a hard-edged quad that is turned goes
 * through Polygon instead, for its fringe. Patch relies on the texture and uv_ left by Begin or
 * BeginTexture, so one of them has to run first.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/pen.h"

namespace kk {
namespace {

constexpr float kMaxTiles = 256;  // along one axis; beyond that they are stretched

// A stretch of one axis, and the part of the sprite that it shows.
struct Span {
  float from, to;
  float uvFrom, uvTo;
};

struct Axis {
  float start, length;  // A negative length mirrors.
  float natural;        // the sprite's own length
  float lowBorder, highBorder;
};

// How the part between the borders is filled: by one stretched span, by one span whose uv runs
// past 1 so that the texture repeats itself, or by a span for each tile.
enum class Middle { Stretch, Wrap, Repeat };

std::vector<Span> Divide(const Axis& axis, Middle middle) {
  const float length = std::abs(axis.length);
  const float borders = axis.lowBorder + axis.highBorder;
  // Borders that do not fit shrink together: 30 and 30 on a length of 40 become 20 and 20, with no
  // middle. Their uv is not squeezed, so they still show whole.
  const float squeeze = borders > length ? length / borders : 1;
  const float from = axis.lowBorder * squeeze, to = length - axis.highBorder * squeeze;
  const float uvFrom = axis.lowBorder / axis.natural, uvTo = 1 - axis.highBorder / axis.natural;

  std::vector<Span> spans;
  const auto add = [&](float a, float b, float uvA, float uvB) {
    const float sign = Sign(axis.length);
    // Works in distances from the start and applies the mirroring last: from 10 with length -4, 0
    // to 4 becomes 10 to 6. Empty spans are dropped here, so callers need not check.
    if (b > a) spans.push_back({axis.start + a * sign, axis.start + b * sign, uvA, uvB});
  };
  add(0, from, 0, uvFrom);
  // The lower limit stretches tiles that would be too many: a length of 1000 with tiles of 1 uses
  // about 3.9 each. It also keeps the tile above 0 when the borders take up the whole sprite.
  const float tile = std::max(axis.natural - borders, (to - from) / kMaxTiles);
  if (middle == Middle::Stretch) {
    add(from, to, uvFrom, uvTo);
  } else if (middle == Middle::Wrap && borders == 0) {
    // A length of 5 with a natural length of 2 runs to 2.5. With borders this would repeat them
    // too, so bordered sprites take the loop below.
    add(from, to, 0, length / axis.natural);
  } else {
    for (int i = 0; i < kMaxTiles && from + i * tile < to; ++i) {
      const float a = from + i * tile, b = std::min(from + (i + 1) * tile, to);
      // The last tile is cut, not squeezed: a middle of 10 with tiles of 4 ends in a span of 2
      // that shows half the tile.
      add(a, b, uvFrom, Lerp(uvFrom, uvTo, (b - a) / tile));
    }
  }
  add(to, length, uvTo, 1);
  return spans;
}

std::array<PenVertex, 4> Corners(const Rect& area, const Rect& uv, Color color) {
  const auto corner = [&](float x, float y) {
    const Vec2 share(x, y);
    return PenVertex{Vec3(area.Min() + area.Size() * share, 0), uv.Min() + uv.Size() * share,
                     color};
  };
  // Counter-clockwise from the bottom left, an order that goes round the outline as Polygon's fan
  // needs.
  return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

bool IsOffScreen(const std::array<DrawVertex, 4>& quad) {
  for (const int axis : {0, 1}) {
    for (const float side : {-1.f, 1.f}) {
      const auto beyond = [&](const DrawVertex& v) {
        // Tested without dividing by w, which may be 0. All four corners must lie beyond the same
        // side: a large quad with its corners past different sides can still cover the screen.
        return v.position[axis] * side > v.position.w;
      };
      if (std::all_of(quad.begin(), quad.end(), beyond)) return true;
    }
  }
  return false;
}

// For a quad that shows that many texels; empty when it leans away from the viewer.
std::optional<int> EvenMipmap(const std::array<DrawVertex, 4>& quad, Vec2 texels, Vec2 screen) {
  const Vec4 &origin = quad[0].position, &right = quad[1].position, &up = quad[3].position;
  if (right.w != origin.w || up.w != origin.w) return std::nullopt;
  const Vec2 toPixels = screen / (2 * origin.w);
  // The axis that shrinks more decides. Squares avoid the roots: 256 texels over 64 pixels shrink
  // 4 times, so 16.
  const float squaredShrink =
      std::max(texels.x * texels.x / SqrLength(Vec2(right - origin) * toPixels),
               texels.y * texels.y / SqrLength(Vec2(up - origin) * toPixels));
  // Each level halves the texture, which is a factor of 4 in squares. If the bias were 0, the
  // steps would be 2, 8 and 32, and a squared shrink of 16 would pass two of them and give level
  // 2.
  static const float kFirstStep = std::exp2(2 * (0.5f - DrawState::kMipmapBias));
  int level = 0;
  for (float step = kFirstStep; squaredShrink > step && level < DrawState::kCoarsestMipmap;
       step *= 4) {
    ++level;
  }
  return level;
}

}  // namespace

void Pen::Quad(const Sprite& sprite, const Rect& area, Color color) {
  constexpr Rect kWhole{0, 0, 1, 1};
  // Other sprites fade out inside their quad, and upright edges have no stairs.
  const bool hardEdges = !sprite || sprite->opaque;
  // Either entry is nonzero when the matrix turns or slants the quad, so its edges are no longer
  // upright on the screen.
  if (hardEdges && (localToClip_[0].y != 0 || localToClip_[1].x != 0)) {
    Polygon(sprite, Corners(area, kWhole, color));
    return;
  }
  Begin(sprite, IsSolid(sprite, color));
  Patch(area, kWhole, color);
}

void Pen::Sliced(const Sprite& sprite, const Rect& area, Color color, float scale) {
  Grid(sprite, area, color, scale, false);
}

void Pen::Tiled(const Sprite& sprite, const Rect& area, Color color, float scale) {
  Grid(sprite, area, color, scale, true);
}

void Pen::Text(const TextLayout& layout, Color color) {
  for (const TextLayout::Glyph& glyph : layout.glyphs) {
    const auto pixel = [&](Vec2 ems) {
      return PixelOf({localToClip_ * Vec4(glyph.position + ems * glyph.size, 0, 1)});
    };
    const Vec2 origin = pixel({0, 0});
    // The larger of the em's two sides in pixels is used, so text stretched along one axis is
    // rasterized finely enough for it.
    const float em = std::max(Distance(origin, pixel({1, 0})), Distance(origin, pixel({0, 1})));
    const Font::Picture& picture = layout.font->Rasterize(glyph.id, em);
    if (!picture.texture) continue;

    BeginTexture(picture.texture, picture.uv, false);
    state_.revision = 0;  // A glyph never changes, however many others join its texture.
    Patch(Rect::FromCorners(glyph.position + picture.bounds.Min() * glyph.size,
                            glyph.position + picture.bounds.Max() * glyph.size),
          {0, 0, 1, 1}, glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color);
  }
}

void Pen::Grid(const Sprite& sprite, const Rect& area, Color color, float scale, bool tiled) {
  const Vec2 natural = sprite ? sprite->bounds.Size() * scale : Vec2();
  // Also catches NaN, and keeps Divide from dividing by a natural length of 0.
  if (!(natural.x > 0 && natural.y > 0)) return Quad(sprite, area, color);

  const Vec4 border = sprite->border * scale;
  const bool wraps = sprite->texture && sprite->texture->repeats;
  const Middle middle = !tiled ? Middle::Stretch : wraps ? Middle::Wrap : Middle::Repeat;
  // A border holds left, bottom, right and top, in that order.
  const auto columns = Divide({area.x, area.width, natural.x, border.x, border.z}, middle);
  const auto rows = Divide({area.y, area.height, natural.y, border.y, border.w}, middle);

  Begin(sprite, IsSolid(sprite, color));
  for (const Span& y : rows) {
    for (const Span& x : columns) {
      Patch(Rect::FromCorners({x.from, y.from}, {x.to, y.to}),
            Rect::FromCorners({x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}), color);
    }
  }
}

void Pen::Patch(const Rect& area, const Rect& uv, Color color) {
  // This holds for additive light too, since Project multiplies it by the alpha.
  if (color.a <= 0) return;
  // Most of a frame passes through here, so only one corner is projected in full.
  const DrawVertex first = Project({Vec3(area.Min(), 0), uv.Min(), color});
  // Before the division by w the mapping is linear, so the other corners are sums of the first and
  // the matrix's columns.
  const Vec4 right = localToClip_[0] * area.width, up = localToClip_[1] * area.height;
  const Vec2 across(uv.width * uv_.width, 0), upwards(0, -uv.height * uv_.height);
  const std::array<DrawVertex, 4> quad{
      {first,
       {first.position + right, first.uv + across, first.color},
       {first.position + right + up, first.uv + across + upwards, first.color},
       {first.position + up, first.uv + upwards, first.color}}};
  if (IsOffScreen(quad)) return;
  const Texture* texture = state_.texture.get();
  const Vec2 texels = texture ? Vec2(texture->width, texture->height) : Vec2();
  // Has to be set before EmitQuad, since Emit compares state_ with the last batch and stores it in
  // a new one.
  state_.evenMipmap = EvenMipmap(quad, (quad[2].uv - quad[0].uv) * texels, Size());
  EmitQuad(quad[0], quad[1], quad[2], quad[3]);
}

}  // namespace kk
