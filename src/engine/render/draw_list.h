// One frame as plain data: triangles, and the state to draw them in. Two equal lists give the same
// picture, so a frame that equals the last one need not be drawn. Pen fills it; gpu::Painter draws
// it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/content/assets.h"

namespace kk {

struct DrawVertex {
  Vec4 position;                   // in clip space
  Vec2 uv;                         // from the texture's top left
  std::array<uint8_t, 4> color{};  // premultiplied

  bool operator==(const DrawVertex&) const = default;
};

struct DrawState {
  // Effects read t = dot(ramp, (u, v, 1)).
  enum class Effect : uint8_t {
    None,
    Shine,  // brightens a band around t = 0
    Cut,    // hides where t < 0
    Pale,   // mixes in white by t
  };
  enum class Depth : uint8_t { Ignore, Test, TestAndWrite };
  static constexpr int kNoMask = -1;
  // Beyond it, neighbours in an atlas would run together.
  static constexpr int kCoarsestMipmap = 3;
  // Stays with the finer mipmap until the coarser one needs almost no enlarging.
  static constexpr float kMipmapBias = -0.4f;

  std::shared_ptr<const Texture> texture;  // null for plain colour
  uint32_t revision = 0;                   // the texture's, so that repainting it changes the frame
  bool opaque = false;                     // needs no blending
  // Set for triangles of one colour each that all want this mipmap. They are much cheaper to fill.
  std::optional<int> evenMipmap;
  Depth depth = Depth::Ignore;
  Effect effect = Effect::None;
  Vec3 ramp;
  int mask = kNoMask;  // an index into DrawList::masks
  bool outsideMask = false;
  std::optional<Rect> clip;  // whole pixels from the bottom left

  bool operator==(const DrawState&) const = default;
};

struct DrawBatch {
  DrawState state;
  uint32_t firstIndex = 0, indexCount = 0;

  bool operator==(const DrawBatch&) const = default;
};

struct DrawList {
  int width = 0, height = 0;  // pixels
  Color background = colors::kBlack;
  std::vector<DrawVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<DrawBatch> batches;             // back to front
  std::vector<std::vector<DrawBatch>> masks;  // A mask is the alpha that its batches add up to.

  bool operator==(const DrawList&) const = default;
};

}  // namespace kk
