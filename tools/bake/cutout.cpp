#include "bake/cutout.h"

#include <algorithm>
#include <glm/common.hpp>

#include "bake/outline.h"
#include "bake/pixels.h"

namespace kk::bake {
namespace {

constexpr float kIconTexels = 254;         // and the clear rim
constexpr int kMargins[] = {4, 64, 256};   // texels around the shapes, tried in turn, for blurs
constexpr float kLeastBackdropSize = 600;  // pixels a side
constexpr float kMostBleed = 600;          // pixels by which a backdrop may overshoot the view box

// A bitmap and the part of the stage that it shows.
struct Patch {
  Bitmap bitmap;
  Rect area;

  Vec2 TexelSize() const { return area.Size() / Vec2(SizeOf(bitmap)); }
  Vec2 ToStage(Vec2 texel) const { return area.Min() + texel * TexelSize(); }

  Patch Part(Texel begin, Texel end) const {
    return {Crop(bitmap, begin, end - begin),
            Rect::FromCorners(ToStage(Vec2(begin)), ToStage(Vec2(end)))};
  }
  Patch Part(const Rect& box) const {
    const auto nearest = [&](Vec2 at) {
      return Texel(glm::round((at - area.Min()) / TexelSize()));
    };
    return Part(nearest(box.Min()), nearest(box.Max()));
  }
};

Texel TexelsFor(Vec2 size, float resolution) {
  constexpr float kFarTooMany = 1e6;
  return Texel(glm::clamp(glm::round(size * resolution), 1.f, kFarTooMany));
}

bool Encloses(const Rect& outer, const Rect& inner) {
  return outer.Clamp(inner.Min()) == inner.Min() && outer.Clamp(inner.Max()) == inner.Max();
}

bool IsOpaque(const Bitmap& bitmap) {
  for (size_t i = 3; i < bitmap.pixels.size(); i += 4) {
    if (bitmap.pixels[i] != 255) return false;
  }
  return true;
}

// The first texel and the one past the last that are not clear.
std::pair<Texel, Texel> InkedRange(const Bitmap& bitmap) {
  Texel begin = SizeOf(bitmap), end;
  for (Texel at; at.y < bitmap.height; ++at.y) {
    for (at.x = 0; at.x < bitmap.width; ++at.x) {
      if (Alpha(bitmap, at) == 0) continue;
      begin = glm::min(begin, at);
      end = glm::max(end, at + 1);
    }
  }
  if (end == Texel(0)) Fail("it is blank");
  return {begin, end};
}

Patch Draw(const Picture& picture, const Rect& area, Texel size) {
  return {picture.Draw(area, size.x, size.y), area};
}

// Draws all of a picture and trims it. The edges of `grid` fall between texels, and so stay sharp.
Patch DrawTrimmed(const Picture& picture, const Rect& ink, const Rect& grid, float resolution) {
  const Vec2 texel = grid.Size() / Vec2(TexelsFor(grid.Size(), resolution));
  const Vec2 first = glm::floor((ink.Min() - grid.Min()) / texel);
  const Vec2 last = glm::ceil((ink.Max() - grid.Min()) / texel);
  for (const int* margin = kMargins;; ++margin) {
    const Vec2 from = first - Vec2(*margin), to = last + Vec2(*margin);
    const Patch patch =
        Draw(picture, Rect::FromCorners(grid.Min() + from * texel, grid.Min() + to * texel),
             TexelsFor(to - from, 1));
    const auto [begin, end] = InkedRange(patch.bitmap);
    const Texel spare = glm::min(begin, SizeOf(patch.bitmap) - end);
    if (std::min(spare.x, spare.y) > 0 || margin + 1 == std::end(kMargins)) {
      return patch.Part(begin, end);
    }
  }
}

Patch DrawSprite(const SpriteSource& source) {
  const Picture& picture = source.picture;
  if (source.tile) {
    Patch patch = Draw(picture, *source.tile, TexelsFor(source.tile->Size(), source.resolution));
    InkedRange(patch.bitmap);  // refuses a blank one
    return patch;
  }
  const Rect ink = picture.InkBounds();
  if (ink.width <= 0 || ink.height <= 0) Fail("it is blank");
  if (source.icon) {
    // The bounds of a turned shape are loose, so the icon is measured by drawing it.
    const Rect tight = DrawTrimmed(picture, ink, ink, 1).area;
    return DrawTrimmed(picture, tight, tight, kIconTexels / std::max(tight.width, tight.height));
  }

  const Rect& view = picture.viewBox;
  const bool fillsView = Encloses(ink.Expanded(1), view);
  Patch patch = DrawTrimmed(picture, ink, fillsView ? view : ink, source.resolution);
  if (fillsView && Encloses(view.Expanded(kMostBleed), patch.area) && !IsOpaque(patch.bitmap)) {
    // Props that stick out of a backdrop are never seen, but would force blending on all of it.
    Patch backdrop = patch.Part(view);
    if (IsOpaque(backdrop.bitmap)) return backdrop;
  }
  return patch;
}

// Such a sprite is a rectangle, and should keep its hard edges when stretched or set side by side.
bool FillsCorners(const Bitmap& bitmap) {
  const Texel last = SizeOf(bitmap) - 1;
  return Alpha(bitmap, {0, 0}) && Alpha(bitmap, {last.x, 0}) && Alpha(bitmap, {0, last.y}) &&
         Alpha(bitmap, last);
}

Cutout Cut(const SpriteSource& source) {
  Patch patch = DrawSprite(source);
  Vec4 border = source.border;
  if (border.x + border.z > patch.area.width + 1 || border.y + border.w > patch.area.height + 1) {
    Fail("its borders are larger than it is");
  }
  if (!source.tile && !FillsCorners(patch.bitmap)) {
    // A clear rim keeps the edges smooth when the sprite is turned.
    patch = patch.Part(Texel(-1), SizeOf(patch.bitmap) + 1);
    border += glm::sign(border) * Vec4(patch.TexelSize(), patch.TexelSize());
  }

  const Stage fromPivot{source.stage.unit, source.pivot.value_or(patch.area.Center())};
  const Rect& area = patch.area;
  SpriteData data{
      .bounds = Rect::FromCorners(fromPivot.ToWorld({area.x, area.Max().y}),
                                  fromPivot.ToWorld({area.Max().x, area.y})),
      .drawnAt = source.stage.ToWorld(fromPivot.origin),
      .border = border / source.stage.unit,
      .outline = TraceOutline(patch.bitmap),
      .opaque = (source.tile || std::min(area.width, area.height) >= kLeastBackdropSize) &&
                IsOpaque(patch.bitmap)};
  for (Polygon& island : data.outline) {
    for (Vec2& point : island) point = fromPivot.ToWorld(patch.ToStage(point));
  }
  return {std::move(patch.bitmap), std::move(data)};
}

}  // namespace

Cutout CutOut(const SpriteSource& source) {
  return Blaming(source.place, fmt::format("sprite '{}'", source.name),
                 [&] { return Cut(source); });
}

}  // namespace kk::bake
