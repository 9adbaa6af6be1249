/*
 * Wipes, tints and copies bitmaps of four bytes a pixel, whose colours are premultiplied by alpha.
 * A stroke visits the box around its line and takes each pixel's strength from its distance to
 * that line, while a fill uses one strength throughout. Both end in LowerAlpha or Tint, which
 * report whether a byte really changed. CopyPixels makes the bitmap that painting starts from.
 */
#include "engine/paint/painting.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/error.h"

namespace kk {
namespace {

constexpr int kAlpha = 3;
constexpr float kFull = 255;

size_t IndexOf(const Bitmap& bitmap, int x, int y) { return (size_t(y) * bitmap.width + x) * 4; }

// These two return whether the pixel changed.
bool LowerAlpha(uint8_t* pixel, int alpha) {
  alpha = std::max(alpha, 0);
  // Alpha can only go down here. Leaving early also means that the divisor below is at least 1.
  if (alpha >= pixel[kAlpha]) return false;
  for (int i = 0; i < kAlpha; ++i) {
    // Premultiplied colour has to shrink along with alpha. Half the divisor is added to round to
    // nearest: colour 100 at alpha 200, lowered to 50, gives (5000 + 100) / 200 = 25. The old
    // alpha is needed for all three colours, so it is overwritten last.
    pixel[i] = static_cast<uint8_t>((pixel[i] * alpha + pixel[kAlpha] / 2) / pixel[kAlpha]);
  }
  pixel[kAlpha] = static_cast<uint8_t>(alpha);
  return true;
}

bool Tint(uint8_t* pixel, Color color, float strength) {
  const float goal[] = {color.r, color.g, color.b};
  bool changed = false;
  for (int i = 0; i < kAlpha; ++i) {
    // The goal is premultiplied too, so a transparent pixel stays black and no colour can exceed
    // its alpha.
    const float value = Lerp(pixel[i], Clamp01(goal[i]) * pixel[kAlpha], strength);
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and run for every pixel
    const auto rounded = static_cast<uint8_t>(value + 0.5f);
    changed |= rounded != pixel[i];
    pixel[i] = rounded;
  }
  return changed;
}

float Coverage(const PaintStroke& stroke, Vec2 point) {
  // Dividing by the radius turns the elliptical brush into a unit circle. Then t is the nearest
  // place on the line, from 0 to 1, and stays 0 for a dot, whose length would otherwise be a zero
  // divisor.
  const Vec2 along = (stroke.to - stroke.from) / stroke.radius;
  const Vec2 offset = (point - stroke.from) / stroke.radius;
  const float t = SqrLength(along) > 0 ? Clamp01(Dot(offset, along) / SqrLength(along)) : 0;
  const float distance = Length(offset - along * t);
  if (distance >= 1) return 0;
  if (distance <= stroke.hardness) return 1;
  // A hardness of 1 never gets here, so the divisor is not zero. With hardness 0.6 and distance
  // 0.8, inside is 0.5 and so is the result.
  const float inside = (1 - distance) / (1 - stroke.hardness);
  return inside * inside * (3 - 2 * inside);
}

// The whole pixels of a row or column that [from, to] touches; never none.
struct Span {
  // The end is exclusive: 2.3 to 4.1 gives pixels 2, 3 and 4. A range wholly outside yields the
  // nearest edge pixel, which a stroke then skips because its coverage is 0.
  Span(float from, float to, int size)
      : first(int(Clamp(std::floor(from), 0, float(size - 1)))),
        end(int(Clamp(std::ceil(to), float(first + 1), float(size)))) {}

  int first, end;
};

void AppendAverage(const Bitmap& from, Span columns, Span rows, std::vector<uint8_t>& pixels) {
  std::array<int, 4> sums{};
  for (int y = rows.first; y < rows.end; ++y) {
    for (int x = columns.first; x < columns.end; ++x) {
      for (int i = 0; i < 4; ++i) sums[i] += from.pixels[IndexOf(from, x, y) + i];
    }
  }
  const int count = (columns.end - columns.first) * (rows.end - rows.first);
  for (const int sum : sums) pixels.push_back(static_cast<uint8_t>((sum + count / 2) / count));
}

}  // namespace

bool Paint(Bitmap& bitmap, const Bitmap& original, const PaintStroke& stroke) {
  const bool finite = IsFinite(stroke.from) && IsFinite(stroke.to) && IsFinite(stroke.radius);
  if (!finite || stroke.radius.x <= 0 || stroke.radius.y <= 0) return false;

  const Rect area = Rect{stroke.from.x, stroke.from.y}.Including(stroke.to);
  const Vec2 min = area.Min() - stroke.radius, max = area.Max() + stroke.radius;
  const Span columns(min.x, max.x, bitmap.width), rows(min.y, max.y, bitmap.height);
  bool changed = false;
  for (int y = rows.first; y < rows.end; ++y) {
    for (int x = columns.first; x < columns.end; ++x) {
      const float strength = Coverage(stroke, Vec2(x, y) + 0.5f) * Clamp01(stroke.color.a);
      if (strength == 0) continue;
      const size_t index = IndexOf(bitmap, x, y);
      uint8_t* pixel = &bitmap.pixels[index];
      // Wiping aims at a share of the original alpha, not the current one. At strength 0.5 an
      // original 200 goes to 100, and a second pass finds nothing to lower. Tinting starts from
      // the current colour, so repeated strokes build up.
      changed |= stroke.blend == PaintBlend::Subtractive
                     ? LowerAlpha(pixel, int(original.pixels[index + kAlpha] * (1 - strength)))
                     : Tint(pixel, stroke.color, strength);
    }
  }
  return changed;
}

bool Paint(Bitmap& bitmap, const PaintFill& fill) {
  const float strength = Clamp01(fill.opacity * fill.color.a);
  if (!(strength > 0)) return false;
  // Rounding up lets partial fills clear everything. Four fills of 0.25 take 64 each, 256 in all,
  // where 63 each would leave an alpha of 3.
  const int step = static_cast<int>(std::ceil(strength * kFull));
  bool changed = false;
  for (size_t index = 0; index < bitmap.pixels.size(); index += 4) {
    uint8_t* pixel = &bitmap.pixels[index];
    changed |= fill.blend == PaintBlend::Subtractive ? LowerAlpha(pixel, pixel[kAlpha] - step)
                                                     : Tint(pixel, fill.color, strength);
  }
  return changed;
}

Bitmap CopyPixels(const SpriteData& sprite, int maxSize) {
  const auto source = sprite.texture && sprite.texture->pixels ? sprite.texture->pixels() : nullptr;
  if (!source || source->pixels.empty()) Fail("sprite '{}' has no pixels to paint", sprite.name);
  if (maxSize < 1) Fail("a painted texture cannot be {} pixels wide", maxSize);

  const Vec2 whole(source->width, source->height);
  const Vec2 corner = sprite.uv.Min() * whole, size = sprite.uv.Size() * whole;
  // The cap of 1 means that a picture is never enlarged. At a maxSize of 512, one of 1024 by 256
  // becomes 512 by 128.
  const float shrink = std::min(float(maxSize) / std::max(size.x, size.y), 1.f);
  Bitmap copy{std::max(RoundToInt(size.x * shrink), 1), std::max(RoundToInt(size.y * shrink), 1)};

  const Vec2 cell = size / Vec2(copy.width, copy.height);
  constexpr float kInset = 0.25f;  // pixels; keeps out neighbours that a cell barely touches
  for (int y = 0; y < copy.height; ++y) {
    for (int x = 0; x < copy.width; ++x) {
      // Without shrinking, a cell is one pixel wide and covers x + 0.25 to x + 0.75, which Span
      // widens to exactly pixel x, so the copy is exact.
      const Vec2 min = corner + Vec2(x, y) * cell + kInset, max = min + cell - 2 * kInset;
      AppendAverage(*source, {min.x, max.x, source->width}, {min.y, max.y, source->height},
                    copy.pixels);
    }
  }
  return copy;
}

}  // namespace kk
