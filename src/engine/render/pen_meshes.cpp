/*
 * Draws fans and meshes with soft edges. Polygon and Triangles project all their vertices, choose
 * index triples, and pass both to EmitFeathered. That finds the outer edges of the chosen
 * triangles, lays a fading fringe along them, and then adds the triangles. Because hidden faces
 * are dropped before this, the border between shown and hidden faces gets a fringe as well.
 */
#include <algorithm>
#include <utility>

#include "engine/base/error.h"
#include "engine/render/pen.h"

namespace kk {
namespace {

constexpr float kSliverArea = 1e-3f;  // square pixels

struct Edge {
  std::pair<uint32_t, uint32_t> ends;  // the lower index first
  uint32_t opposite;
};

// The edges that belong to one triangle only.
std::vector<Edge> Rim(const std::vector<uint32_t>& triangles) {
  std::vector<Edge> edges;
  for (size_t i = 0; i < triangles.size(); ++i) {
    // Steps round the triangle that holds index i. For i = 5 the triangle starts at 3, so the
    // corners are 5, 3 and 4.
    const auto corner = [&](size_t step) { return triangles[i / 3 * 3 + (i + step) % 3]; };
    // The braces matter: this form of minmax returns values, while the one with two arguments
    // would return references to temporaries.
    edges.push_back({std::minmax({corner(0), corner(1)}), corner(2)});
  }
  // Sorting puts equal edges side by side, so looking at both neighbours is enough. Edges match by
  // index, not position: triangles that meet at duplicated vertices each keep a rim there.
  std::sort(edges.begin(), edges.end(), [](auto& a, auto& b) { return a.ends < b.ends; });

  std::vector<Edge> rim;
  for (size_t i = 0; i < edges.size(); ++i) {
    const bool shared = (i > 0 && edges[i - 1].ends == edges[i].ends) ||
                        (i + 1 < edges.size() && edges[i + 1].ends == edges[i].ends);
    if (!shared) rim.push_back(edges[i]);
  }
  return rim;
}

void Validate(const Mesh& mesh) {
  const size_t count = mesh.vertices.size();
  for (const size_t size : {mesh.uv.size(), mesh.colors.size()}) {
    if (size != 0 && size != count) Fail("a mesh of {} vertices has a list of {}", count, size);
  }
  if (mesh.triangles.size() % 3 != 0) Fail("a mesh's indices do not come in threes");
  for (const int index : mesh.triangles) {
    // A negative index turns into a huge unsigned value and fails the same test.
    if (static_cast<size_t>(index) >= count) Fail("a mesh has no vertex {}", index);
  }
}

}  // namespace

void Pen::Polygon(const Sprite& sprite, std::span<const PenVertex> corners) {
  Begin(sprite);
  std::vector<DrawVertex> vertices;
  std::vector<uint32_t> triangles;
  for (uint32_t i = 0; i < corners.size(); ++i) {
    vertices.push_back(Project(corners[i]));
    // Five corners give 0 1 2, 0 2 3 and 0 3 4; fewer than three give nothing to draw.
    if (i >= 2) triangles.insert(triangles.end(), {0, i - 1, i});
  }
  EmitFeathered(vertices, triangles);
}

void Pen::Triangles(const Sprite& sprite, const Mesh& mesh, Color color, Faces faces,
                    float pallor) {
  Validate(mesh);
  Begin(sprite);
  if (pallor > 0) {
    // Must follow Begin, which sets the material's effect. With no slope, the ramp is the same
    // pallor everywhere.
    state_.effect = DrawState::Effect::Pale;
    state_.ramp = {0, 0, Clamp01(pallor)};
  }
  std::vector<DrawVertex> vertices;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    vertices.push_back(Project({mesh.vertices[i], mesh.uv.empty() ? Vec2() : mesh.uv[i],
                                mesh.colors.empty() ? color : color * mesh.colors[i]}));
  }

  std::vector<uint32_t> triangles;
  for (auto corner = mesh.triangles.begin(); corner != mesh.triangles.end(); corner += 3) {
    const Vec2 a = PixelOf(vertices[corner[0]]);
    // Positive when the corners run counter-clockwise in pixels: (0, 0), (10, 0), (0, 10) gives
    // 100, a front unless mirrored.
    const float turn = Cross(PixelOf(vertices[corner[1]]) - a, PixelOf(vertices[corner[2]]) - a);
    const Faces face = (turn > 0) != mirrored_ ? Faces::Front : Faces::Back;
    if (faces == Faces::Both || faces == face)
      triangles.insert(triangles.end(), corner, corner + 3);
  }
  EmitFeathered(vertices, triangles);
}

// Surrounds the triangles with a fringe that fades out over one pixel.
void Pen::EmitFeathered(std::span<const DrawVertex> vertices,
                        const std::vector<uint32_t>& triangles) {
  for (const Edge& edge : Rim(triangles)) {
    const DrawVertex &from = vertices[edge.ends.first], &to = vertices[edge.ends.second];
    // An end at or behind the viewer has no meaningful pixel.
    if (from.position.w <= 0 || to.position.w <= 0) continue;
    const Vec2 along = PixelOf(to) - PixelOf(from);
    // Twice the triangle's area, signed by the side on which its third corner lies; the fringe
    // goes to the other side. Slivers are skipped because that side is unreliable, and an edge
    // without length could not be normalized.
    const float inside = Cross(along, PixelOf(vertices[edge.opposite]) - PixelOf(from));
    if (std::abs(inside) < kSliverArea) continue;
    const Vec2 out = Perpendicular(Normalized(along)) * -Sign(inside);
    EmitQuad(from, to, Fringe(to, out), Fringe(from, out));
  }
  Emit(vertices, triangles);
}

}  // namespace kk
