/*
 * Lets sprites be painted at run time and measures how much of them is left. FingerBrush turns the
 * pointer's path into strokes in the world, and PaintableTexture converts them to pixels and
 * paints its own bitmap. A change raises the texture's revision, which tells ChannelCounter that
 * its cached tally is out of date. The untouched copy of the pixels is the reference for both
 * wiping and counting.
 */
#include "engine/paint/paintable.h"

#include <glm/matrix.hpp>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace kk {
namespace {

// Calls `visit(index, remains)` for each pixel that could be noticed before any wiping.
template <class Visitor>
void ForEachCounted(const PaintableTexture& texture, float threshold, Visitor visit) {
  constexpr int kFaintest = 26;  // an alpha of a tenth
  const auto &now = texture.Pixels().pixels, &before = texture.OriginalPixels().pixels;
  // Alpha is the fourth byte of each pixel, and alpha / 4 is the pixel's index. With a first alpha
  // of 200 and a threshold of 0.5, a pixel remains while its alpha is above 100.
  for (size_t alpha = 3; alpha < now.size(); alpha += 4) {
    if (before[alpha] >= kFaintest) visit(int(alpha / 4), now[alpha] > before[alpha] * threshold);
  }
}

}  // namespace

KK_ENUM(PaintBlend, Subtractive, AlphaBlend);
KK_CLASS(PaintableTexture, Component, group, maxSize);
KK_CLASS(PaintableModel, Component);
KK_CLASS(MaterialCloner, Component);
KK_CLASS(FingerBrush, Component, group, radius, hardness, blend, color);
KK_CLASS(ChannelCounter, Component, texture, threshold);

void PaintableTexture::OnCreate() {
  const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
  if (!renderer || !renderer->sprite) Fail("{} has no sprite to paint", object()->Path());

  source_ = renderer->sprite;
  original_ = CopyPixels(*source_, maxSize);
  pixels_ = std::make_shared<Bitmap>(original_);
  // The texture's callback shares ownership of the bitmap, so the pixels last as long as the
  // texture, even after this component is gone.
  texture_ = std::make_shared<Texture>(
      Texture{original_.width, original_.height, [pixels = pixels_] { return pixels; }});
  if (!Get<MaterialCloner>()) renderer->material.texture = texture_;
}

const Bitmap& PaintableTexture::Pixels() const {
  if (!pixels_) Fail("{} cannot be painted yet", object()->Path());
  return *pixels_;
}

void PaintableTexture::Stroke(PaintStroke stroke) {
  if (!pixels_) return;
  // The stroke has no depth, so its points borrow that of the picture's origin before they go
  // through the inverse.
  const Mat4 toWorld = PixelMatrix(), toPixels = glm::inverse(toWorld);
  stroke.from = Vec2(TransformPoint(toPixels, Vec3(stroke.from, toWorld[3].z)));
  stroke.to = Vec2(TransformPoint(toPixels, Vec3(stroke.to, toWorld[3].z)));
  // The length of each of the first two columns is the size of one pixel in the world. At 0.01
  // units a pixel, a radius of 0.8 becomes 80 pixels.
  stroke.radius /= Vec2(Length(Vec3(toWorld[0])), Length(Vec3(toWorld[1])));
  if (Paint(*pixels_, original_, stroke)) ++texture_->revision;
}

void PaintableTexture::Fill(const PaintFill& fill) {
  if (pixels_ && Paint(*pixels_, fill)) ++texture_->revision;
}

Vec2 PaintableTexture::PixelToWorld(Vec2 pixel) const {
  return Vec2(TransformPoint(PixelMatrix(), Vec3(pixel, 0)));
}

Mat4 PaintableTexture::PixelMatrix() const {
  const SpriteRenderer& renderer = *Get<SpriteRenderer>();
  const Rect area = renderer.LocalBounds();
  // Rows run downwards while y points up, so the height is negative unless the sprite is flipped.
  // For an area of 2 by 1 around the origin the span is (2, -1), and pixel (0, 0) lands on the top
  // left corner, (-1, 0.5).
  const Vec2 span = area.Size() * Vec2(renderer.flipX ? -1 : 1, renderer.flipY ? 1 : -1);
  const Vec2 pixelSize = span / Vec2(Pixels().width, Pixels().height);
  return object()->Matrix() *
         Compose(Vec3(area.Center() - span / 2.f, 0), RotationZ(0), Vec3(pixelSize, 1));
}

std::vector<Ref<PaintableTexture>> PaintableModel::FindTextures(PaintGroup group) const {
  auto textures = object()->GetAllInChildren<PaintableTexture>();
  std::erase_if(textures, [&](const auto& texture) { return texture->group != group; });
  return textures;
}

Sprite MaterialCloner::Source() const { return Get<PaintableTexture>()->Source(); }

Material MaterialCloner::Current() const {
  Material clone = Get<SpriteRenderer>()->material;
  clone.texture = Get<PaintableTexture>()->PaintedTexture();
  return clone;
}

void FingerBrush::OnUpdate() {
  // The frame of the release still paints: the pointer may have moved in it.
  const bool down = input::PointerHeld() || (last_ && input::PointerReleased());
  // Forgetting the last point breaks the line. After a pause the next stroke starts at the pointer
  // and is not joined to where it was before.
  if (!down || Time::Scale() == 0) return last_.reset();

  const Vec2 point(PointerWorldPosition());
  // Joining the last point to this one leaves no gaps when the pointer moves fast. The first frame
  // of a press has no last point and paints a dot.
  const PaintStroke stroke{last_.value_or(point), point, Vec2(radius), hardness, blend, color};
  World::ForEachRunning<PaintableTexture>([&](PaintableTexture& texture) {
    if (texture.group == group) texture.Stroke(stroke);
  });
  last_ = input::PointerHeld() ? std::optional(point) : std::nullopt;
}

int ChannelCounter::Total() const { return Counts().total; }
int ChannelCounter::Count() const { return Counts().count; }

const ChannelCounter::Tally& ChannelCounter::Counts() const {
  const auto painted = Counted().PaintedTexture();
  // The tally holds on to its texture, so a new texture cannot appear at the same address and be
  // taken for the one already counted.
  if (!painted || (tally_.texture == painted && tally_.revision == painted->revision))
    return tally_;

  int total = 0, count = 0;
  ForEachCounted(Counted(), threshold, [&](int, bool remains) { ++total, count += remains; });
  return tally_ = {painted, painted->revision, total, count};
}

std::vector<Vec2> ChannelCounter::RemainingPoints() const {
  const PaintableTexture& counted = Counted();
  const int width = counted.Pixels().width;
  // The mapping from pixels to the world is affine, so the centre of the first pixel and the steps
  // to its two neighbours give every other centre without more matrix work.
  const Vec2 first = counted.PixelToWorld({0.5f, 0.5f});
  const Vec2 right = counted.PixelToWorld({1.5f, 0.5f}) - first;
  const Vec2 down = counted.PixelToWorld({0.5f, 1.5f}) - first;

  std::vector<Vec2> points;
  ForEachCounted(counted, threshold, [&](int index, bool remains) {
    // At a width of 64, index 130 is column 2 of row 2.
    const int column = index % width, row = index / width;
    if (remains) points.push_back(first + right * float(column) + down * float(row));
  });
  return points;
}

// Larger textures weigh more: 100 of 100 pixels and 0 of 300 give 0.25, not 0.5.
float ChannelCounter::CombinedRatio(const std::vector<Ref<ChannelCounter>>& counters) {
  int total = 0, count = 0;
  for (const auto& counter : counters) total += counter->Total(), count += counter->Count();
  return total > 0 ? float(count) / float(total) : 0;
}

}  // namespace kk
