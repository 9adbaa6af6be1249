#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/text/text_layout.h"

namespace kk {

// A point of a shape. `uv` runs over the sprite, from (0, 0) at its bottom left to (1, 1).
struct PenVertex {
  Vec3 position;
  Vec2 uv;
  Color color;
};

// A point of a line. `u` is how far along the sprite it lies; the sprite's height spans the width.
struct LinePoint {
  Vec3 position;
  float width = 1;  // in units of the pen's space, whatever its matrix
  Color color;
  float u = 0;
};

// Draws into a DrawList; later shapes cover earlier ones. The pen's space is the world for a
// renderer and the screen for an overlay. Shapes are given in local units, which the matrix takes
// into that space. A null sprite stands for plain white. Hard edges are smoothed.
class Pen {
 public:
  enum class Faces { Both, Front, Back };

  // `view` takes the pen's space to clip space. The list must have its size, and outlive the pen.
  Pen(DrawList& list, const Mat4& view);

  // These three hold until they are set again.
  void SetMatrix(const Mat4& localToSpace);
  void SetMaterial(const Material& material);
  void SetClip(const std::optional<Rect>& area);  // in the pen's space; empty for none

  // The sprite stretched over `area`. A negative width or height mirrors it.
  void Quad(const Sprite& sprite, const Rect& area, Color color);
  // The sprite's border keeps its size, times `scale`; the rest is stretched, or repeated.
  void Sliced(const Sprite& sprite, const Rect& area, Color color, float scale = 1);
  void Tiled(const Sprite& sprite, const Rect& area, Color color, float scale = 1);
  // A fan around the first corner.
  void Polygon(const Sprite& sprite, std::span<const PenVertex> corners);
  // Throws when the mesh's lists do not fit each other. A `pallor` up to 1 mixes that much white
  // in, in place of the material's effect.
  void Triangles(const Sprite& sprite, const Mesh& mesh, Color color, Faces faces = Faces::Both,
                 float pallor = 0);
  // Faces the viewer and has round joins.
  void Line(const Sprite& sprite, std::span<const LinePoint> points, bool roundCaps = true);
  // `color` is that of text outside colour tags; its alpha fades all of it.
  void Text(const TextLayout& layout, Color color);

  // The rest is for the engine's own renderers.

  void SetMask(int mask, bool outside);
  void SetDepth(DrawState::Depth depth);

  // Vertices made by Project and Shifted are handed to Emit after one Begin.
  void Begin(const Sprite& sprite, bool opaque = false);
  DrawVertex Project(const PenVertex& vertex) const;
  void Emit(std::span<const DrawVertex> vertices, std::span<const uint32_t> triangles);
  void EmitQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d);

  Vec2 Size() const { return Vec2(list_.width, list_.height); }  // of the picture, in pixels
  const Mat4& LocalToClip() const { return localToClip_; }
  Vec2 PixelOf(const DrawVertex& vertex) const;
  DrawVertex Shifted(DrawVertex vertex, Vec2 pixels) const;
  DrawVertex Fringe(const DrawVertex& vertex, Vec2 pixels) const;  // shifted and faded out
  float PixelsPerUnit(const DrawVertex& at) const;                 // of the pen's space

 private:
  void BeginTexture(const std::shared_ptr<const Texture>& texture, const Rect& uv, bool opaque);
  void Patch(const Rect& area, const Rect& uv, Color color);
  void Grid(const Sprite& sprite, const Rect& area, Color color, float scale, bool tiled);
  void EmitFeathered(std::span<const DrawVertex> vertices, const std::vector<uint32_t>& triangles);
  bool IsSolid(const Sprite& sprite, Color color) const;

  DrawList& list_;
  Mat4 view_;
  Mat4 localToClip_;
  bool mirrored_ = false;
  Material material_;
  DrawState state_;
  Rect uv_;  // the current sprite's part of its texture
};

}  // namespace kk
