// The pen's state, and how vertices reach the list. Its shapes are in the pen_*.cpp files.
#include "engine/render/pen.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/matrix.hpp>

namespace kk {
namespace {

constexpr Rect kWholeTexture{0, 0, 1, 1};
constexpr float kShineHalfWidth = 0.16f;  // of the band's way
constexpr Vec2 kShineSlant{0.7f, -0.3f};

// Rounds to the nearest byte: 0.5 gives 127.5 + 0.5, so 128. NaN fails the comparison and becomes
// 0, which keeps the conversion in range.
uint8_t ToByte(float channel) { return channel > 0 ? std::min(channel, 1.f) * 255 + 0.5f : 0; }

// Turns t = dot(slope, p) + offset, for p over the sprite, into the same over its texture.
Vec3 RampOverTexture(Vec2 slope, float offset, const Rect& uv) {
  // A texture's y runs down while the sprite's runs up, hence the minus. The sprite's bottom left
  // lies at (uv.x, uv.Max().y), where the ramp must equal `offset`.
  const Vec2 perUv{slope.x / uv.width, -slope.y / uv.height};
  return Vec3(perUv, offset - Dot(perUv, Vec2(uv.x, uv.Max().y)));
}

void ApplyEffect(const Material& material, const Rect& uv, DrawState& state) {
  state.effect = DrawState::Effect::None;
  state.ramp = {};
  if (material.shader == Shader::Shine && material.shineLocation > 0 &&
      material.shineLocation < 1) {
    // The centre goes from -0.16 to 1.16, so the band is wholly outside at both ends.
    const float center = Lerp(-kShineHalfWidth, 1 + kShineHalfWidth, material.shineLocation);
    state.effect = DrawState::Effect::Shine;
    // Along the slant, the top left corner is at 0 and the bottom right at 0.7 + 0.3 = 1. After
    // the division the ramp is 0 in the middle of the band and -1 and 1 at its edges.
    state.ramp = RampOverTexture(kShineSlant, -kShineSlant.y - center, uv) / kShineHalfWidth;
  } else if (material.shader == Shader::Fill && material.clipUvUp < 1) {
    const Vec2 up = Direction(90 + material.rotation);
    const float reach = std::abs(up.x) + std::abs(up.y);  // between the lowest and highest corners
    // Unturned, `up` is (0, 1) and `reach` is 1, so a clipUvUp of 0.25 puts the surface at 0.25.
    // The ramp is positive below it. When turned, `reach` grows so that 0 and 1 still touch the
    // outermost corners.
    const float surface = Dot(up, Vec2(0.5f)) + (material.clipUvUp - 0.5f) * reach;
    state.effect = DrawState::Effect::Cut;
    state.ramp = RampOverTexture(-up, surface, uv);
  }
}

}  // namespace

Pen::Pen(DrawList& list, const Mat4& view) : list_(list), view_(view), localToClip_(view) {}

void Pen::SetMatrix(const Mat4& localToSpace) {
  localToClip_ = view_ * localToSpace;
  // A mirroring matrix, such as a scale of -1 along one axis, reverses windings on the screen.
  // Triangles reads this flag to keep front faces in front.
  mirrored_ = glm::determinant(glm::mat3(localToSpace)) < 0;
}

void Pen::SetMaterial(const Material& material) { material_ = material; }

void Pen::SetClip(const std::optional<Rect>& area) {
  state_.clip.reset();
  if (!area) return;
  const auto pixel = [&](Vec2 corner) {
    return glm::clamp(glm::round(PixelOf({view_ * Vec4(corner, 0, 1)})), Vec2(0), Size());
  };
  const Vec2 min = pixel(area->Min());
  // The clip is fixed in whole pixels at the time of the call and ignores the matrix. The maximum
  // keeps its size from going negative, so an area outside the picture becomes an empty clip.
  state_.clip = Rect::FromCorners(min, glm::max(min, pixel(area->Max())));
}

void Pen::SetMask(int mask, bool outside) {
  state_.mask = mask;
  state_.outsideMask = outside;
}

void Pen::SetDepth(DrawState::Depth depth) { state_.depth = depth; }

void Pen::Begin(const Sprite& sprite, bool opaque) {
  if (material_.texture || !sprite) {
    BeginTexture(material_.texture, kWholeTexture, opaque);
  } else {
    BeginTexture(sprite->texture, sprite->uv, opaque);
  }
}

void Pen::BeginTexture(const std::shared_ptr<const Texture>& texture, const Rect& uv, bool opaque) {
  uv_ = uv;
  if (state_.texture != texture) state_.texture = texture;
  state_.revision = texture ? texture->revision : 0;
  state_.opaque = opaque;
  // Patch chooses a level for each quad; clearing it here keeps that level from carrying over to
  // another kind of shape.
  state_.evenMipmap.reset();
  // The ramp depends on the sprite's part of the texture, so it is worked out again for each
  // sprite.
  ApplyEffect(material_, uv, state_);
}

bool Pen::IsSolid(const Sprite& sprite, Color color) const {
  // The product of both alphas counts, as in Project: 0.5 with a material alpha of 2 is still
  // solid. A null sprite never is.
  return sprite && sprite->opaque && color.a * material_.color.a >= 1 && !material_.texture &&
         material_.shader == Shader::Default && state_.mask == DrawState::kNoMask;
}

DrawVertex Pen::Project(const PenVertex& vertex) const {
  const Color c = vertex.color * material_.color;
  // Clamped before it multiplies the light. Red at alpha 0.5 becomes the bytes (128, 0, 0, 128),
  // or (128, 0, 0, 0) when additive.
  const float alpha = Clamp01(c.a);
  // Premultiplied light that covers nothing is added to what is behind it.
  const float cover = material_.shader == Shader::Additive ? 0 : alpha;
  return {localToClip_ * Vec4(vertex.position, 1),
          {uv_.x + vertex.uv.x * uv_.width, uv_.y + (1 - vertex.uv.y) * uv_.height},
          {ToByte(c.r * alpha), ToByte(c.g * alpha), ToByte(c.b * alpha), ToByte(cover)}};
}

void Pen::Emit(std::span<const DrawVertex> vertices, std::span<const uint32_t> triangles) {
  if (triangles.empty()) return;
  // A batch is a run of indices: one that others have been added after (a mask's, say) is closed.
  const auto end = static_cast<uint32_t>(list_.indices.size());
  const bool joins = !list_.batches.empty() && list_.batches.back().state == state_ &&
                     list_.batches.back().firstIndex + list_.batches.back().indexCount == end;
  if (!joins) list_.batches.push_back({state_, end, 0});
  const auto first = static_cast<uint32_t>(list_.vertices.size());
  list_.vertices.insert(list_.vertices.end(), vertices.begin(), vertices.end());
  // Indices arrive counted from the shape's own first vertex: with 10 vertices already listed, 0,
  // 1, 2 become 10, 11, 12.
  for (const uint32_t index : triangles) list_.indices.push_back(first + index);
  list_.batches.back().indexCount += triangles.size();
}

void Pen::EmitQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                   const DrawVertex& d) {
  static constexpr uint32_t kTriangles[] = {0, 1, 2, 0, 2, 3};
  Emit(std::array{a, b, c, d}, kTriangles);
}

Vec2 Pen::PixelOf(const DrawVertex& vertex) const {
  // Clip x from -w to w becomes 0 to the full width, and y grows upward. A w of 0 gives no usable
  // pixel, so callers must test w.
  return (Vec2(vertex.position) / vertex.position.w + 1.f) * Size() / 2.f;
}

DrawVertex Pen::Shifted(DrawVertex vertex, Vec2 pixels) const {
  // Undoes the scaling of PixelOf, and multiplies by w because the later division takes it out
  // again. At w = 2 in a picture 1000 wide, one pixel is 0.004.
  vertex.position += Vec4(pixels * 2.f / Size() * vertex.position.w, 0, 0);
  return vertex;
}

DrawVertex Pen::Fringe(const DrawVertex& vertex, Vec2 pixels) const {
  DrawVertex fringe = Shifted(vertex, pixels);
  fringe.color = {};
  return fringe;
}

float Pen::PixelsPerUnit(const DrawVertex& at) const {
  // The length of the view's second row is the clip height of one unit. With 0.1, a height of 1000
  // and w = 1, a unit is 50 pixels. The view is used, not localToClip_, so the matrix's scale has
  // no effect.
  return Length(Vec3(view_[0].y, view_[1].y, view_[2].y)) * list_.height / 2 / at.position.w;
}

}  // namespace kk
