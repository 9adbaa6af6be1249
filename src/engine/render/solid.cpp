#include "engine/render/solid.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/pen.h"
#include "engine/scene/describe.h"
#include "engine/scene/screen.h"

namespace kk {
namespace {

using Depth = DrawState::Depth;

constexpr Color kShade{0.70f, 0.65f, 0.78f};           // tints what is turned from the light
constexpr float kDarkest = -0.55f, kBrightest = 0.8f;  // cosines of the angle to the light
constexpr Color kShadow = colors::kInk.WithAlpha(0.2f);
constexpr float kPenumbra = 0.07f;        // world units
constexpr float kLift = 0.004f;           // world units between a surface and what lies on it
constexpr float kSmoothingPixels = 1.5f;  // the edge line of a solid without an outline
// In its own widths: how far the line stands in front of the edge, and outside it.
constexpr float kOutlineReach = 6, kOutlineOutset = 0.25f;

// Most solids share their shape with others, and keep it from frame to frame.
std::shared_ptr<const SolidSurface> CachedSurfaceOf(const Solid& solid) {
  using Key = std::tuple<SolidShape, float, float, float, float>;
  constexpr size_t kMostKept = 256;
  thread_local std::map<Key, std::shared_ptr<const SolidSurface>> kept;
  const Key key{solid.shape, solid.size.x, solid.size.y, solid.size.z, solid.rounding};
  if (const auto found = kept.find(key); found != kept.end()) return found->second;
  if (kept.size() >= kMostKept) kept.clear();
  return kept[key] =
             std::make_shared<SolidSurface>(SurfaceOf(solid.shape, solid.size, solid.rounding));
}

// What drawing a solid worked out, kept while its points stand where they stood: most solids are
// still in most frames, and their outline and shadows take the longest to find.
struct Remembered {
  struct Shadow {
    Mat4 side;
    Rect area;
    Vec3 light;
    std::vector<Vec2> polygon;  // empty when none falls on the side
  };
  static constexpr size_t kMostShadows = 16;

  std::vector<Vec3> points;
  std::optional<std::pair<Mat4, Vec2>> seenBy;  // the pen's matrix and size for `silhouette`
  std::vector<size_t> silhouette;
  std::vector<Shadow> shadows;
};

// Of the solids drawn on this thread. A solid that has gone leaves its entry until the next trim;
// another at its address finds it only while its points are the same, and so are its results.
std::unordered_map<const Solid*, Remembered>& Memory() {
  thread_local std::unordered_map<const Solid*, Remembered> memory;
  return memory;
}

Color Light(Vec3 normal, Vec3 toLight) {
  return Lerp(kShade, colors::kWhite, InverseLerp(kDarkest, kBrightest, Dot(normal, toLight)));
}

// One side of a solid's box. Its own x and y are right and up, as seen from outside.
struct Side {
  Side(const Solid& solid, SolidFace face, float lift) {
    static const Vec3 kOutward[] = {{-1, 0, 0}, {1, 0, 0},  {0, -1, 0},
                                    {0, 1, 0},  {0, 0, -1}, {0, 0, 1}};
    const Vec3 out = kOutward[static_cast<int>(face)];
    const Vec3 up = out.y == 0 ? Vec3(0, 1, 0) : Vec3(0, 0, out.y);
    const Vec3 right = Cross(out, up);
    const Vec3 size = solid.size * Vec3(1, solid.shape != SolidShape::Plane, 1);

    toWorld = solid.object()->Matrix() * Mat4(Vec4(right, 0), Vec4(up, 0), Vec4(-out, 0),
                                              Vec4(solid.center + out * size / 2.f, 1));
    normal = -Normalized(Vec3(toWorld[2]));
    toWorld[3] += Vec4(normal * lift, 0);
    area = Rect::FromCenter({}, glm::abs(Vec2(Dot(right, size), Dot(up, size))));
  }

  float LightCaught(Vec3 toLight) const {
    const float scale = Length(Cross(Vec3(toWorld[0]), Vec3(toWorld[1])));
    return Dot(normal, toLight) * area.width * area.height * scale;
  }

  Mat4 toWorld;
  Vec3 normal;  // in the world
  Rect area;
};

// A solid as it stands in the world in this frame.
class Body {
 public:
  Body(const Solid& solid, const Camera& camera)
      : solid_(solid),
        camera_(camera),
        toLight_(Normalized(camera.light)),
        surface_(CachedSurfaceOf(solid)) {
    const Mat4& matrix = solid.object()->Matrix();
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(matrix)));
    mirrored_ = glm::determinant(turn) < 0;
    points_.reserve(surface_->points.size());
    normals_.reserve(surface_->points.size());
    colors_.reserve(surface_->points.size());
    for (const SurfacePoint& point : surface_->points) {
      points_.push_back(TransformPoint(matrix, solid.center + point.position));
      normals_.push_back(Normalized(turn * point.normal));
      colors_.push_back(solid.color * Light(normals_.back(), toLight_));
    }
    memo_ = &Memory()[&solid];
    if (memo_->points != points_) *memo_ = {points_};
  }

  // Whatever hides what lies behind it: its triangles, or a plane's opaque picture.
  void DrawBody(Pen& pen) const {
    pen.SetMaterial(solid_.material);
    pen.SetDepth(Depth::TestAndWrite);
    if (HasOpaquePlane()) return DrawPicture(pen, SolidFace::Top);
    DrawTriangles(pen);
  }

  // The pictures over the body's sides, which hide nothing.
  void DrawPictures(Pen& pen) const {
    if (!solid_.sprite || HasOpaquePlane()) return;
    pen.SetMaterial(solid_.material);
    pen.SetDepth(Depth::Test);
    if (IsPlane()) return DrawPicture(pen, SolidFace::Top);
    for (const SolidFace face : solid_.faces) DrawPicture(pen, face);
  }

  // What it draws does not depend on what was drawn before: it covers it, or lies behind it.
  bool IsOpaque() const { return Alpha() >= 1 && solid_.material.shader == Shader::Default; }

  void DrawShadows(Pen& pen, const std::vector<Body>& casters) const {
    if (!solid_.receivesShadows) return;
    const Side side = LitSide();
    if (Dot(side.normal, toLight_) <= 0) return;
    pen.SetMaterial({});
    pen.SetMatrix(side.toWorld);
    for (const Body& caster : casters) {
      if (&caster != this && caster.solid_.castsShadow) caster.CastShadow(pen, side);
    }
  }

  // Without ink, a line in the surface's own colours smooths the edge.
  void DrawOutline(Pen& pen) const {
    pen.SetMatrix(Mat4(1));
    const bool inked = solid_.outline > 0 && !IsPlane();
    const float pixels = inked ? solid_.outline * pen.Size().x / Screen::kWidth : kSmoothingPixels;
    const Color ink = colors::kInk.WithAlpha(Alpha());

    std::vector<LinePoint> loop;
    for (const size_t i : SilhouetteSeenBy(pen)) {
      const float width = pixels / pen.PixelsPerUnit(pen.Project({points_[i]}));
      const Vec3 shift = ToViewer(points_[i]) * kOutlineReach + normals_[i] * kOutlineOutset;
      loop.push_back(
          {points_[i] + shift * width, width, inked ? ink : colors_[i] * solid_.material.color});
    }
    if (loop.empty()) return;
    loop.push_back(loop.front());
    pen.Line(nullptr, loop);
  }

 private:
  bool IsPlane() const { return solid_.shape == SolidShape::Plane; }
  bool HasOpaquePlane() const { return IsPlane() && solid_.sprite && solid_.sprite->opaque; }
  float Alpha() const { return solid_.color.a * solid_.material.color.a; }

  Vec3 ToViewer(Vec3 point) const {
    const Object& eye = *camera_.object();
    return camera_.orthographic ? -eye.Forward() : Normalized(eye.Position() - point);
  }

  void DrawTriangles(Pen& pen) const {
    pen.SetMatrix(Mat4(1));
    pen.Begin(nullptr, Alpha() >= 1);
    std::vector<DrawVertex> vertices;
    for (size_t i = 0; i < points_.size(); ++i) {
      vertices.push_back(pen.Project({points_[i], {}, colors_[i]}));
    }
    std::vector<uint32_t> seen;
    const std::vector<uint32_t>& triangles = surface_->triangles;
    for (auto corner = triangles.begin(); corner != triangles.end(); corner += 3) {
      const Vec3 a = points_[corner[0]];
      const Vec3 out = Cross(points_[corner[1]] - a, points_[corner[2]] - a);
      if (Dot(mirrored_ ? -out : out, ToViewer(a)) > 0) seen.insert(seen.end(), corner, corner + 3);
    }
    pen.Emit(vertices, seen);
  }

  void DrawPicture(Pen& pen, SolidFace face) const {
    const Side side(solid_, face, kLift);
    if (Dot(side.normal, ToViewer(Vec3(side.toWorld[3]))) <= 0) return;
    const Color light = Light(side.normal, toLight_).WithAlpha(solid_.color.a);
    pen.SetMatrix(side.toWorld);
    if (solid_.sprite->texture && solid_.sprite->texture->repeats) {
      pen.Tiled(solid_.sprite, side.area, light);
    } else {
      pen.Quad(solid_.sprite, side.area, light);
    }
  }

  Side LitSide() const {
    Side best(solid_, SolidFace::Top, 2 * kLift);
    if (IsPlane()) return best;
    for (int face = 0; face <= static_cast<int>(SolidFace::Back); ++face) {
      const Side side(solid_, static_cast<SolidFace>(face), 2 * kLift);
      if (side.LightCaught(toLight_) > best.LightCaught(toLight_)) best = side;
    }
    return best;
  }

  const std::vector<size_t>& SilhouetteSeenBy(const Pen& pen) const {
    const std::pair seenBy(pen.LocalToClip(), pen.Size());
    if (memo_->seenBy != seenBy) {
      memo_->silhouette = Silhouette(pen, points_);
      memo_->seenBy = seenBy;
    }
    return memo_->silhouette;
  }

  void CastShadow(Pen& pen, const Side& side) const {
    const Vec2 blur =
        kPenumbra / Vec2(Length(Vec3(side.toWorld[0])), Length(Vec3(side.toWorld[1])));
    const std::vector<Vec2>& polygon = ShadowOn(side, blur);
    if (!polygon.empty()) DrawBlot(pen, polygon, blur, side.area);
  }

  const std::vector<Vec2>& ShadowOn(const Side& side, Vec2 blur) const {
    std::vector<Remembered::Shadow>& shadows = memo_->shadows;
    for (const Remembered::Shadow& shadow : shadows) {
      if (shadow.side == side.toWorld && shadow.area == side.area && shadow.light == toLight_) {
        return shadow.polygon;
      }
    }
    if (shadows.size() >= Remembered::kMostShadows) shadows.clear();
    shadows.push_back({side.toWorld, side.area, toLight_, FallenOn(side, blur)});
    return shadows.back().polygon;
  }

  std::vector<Vec2> FallenOn(const Side& side, Vec2 blur) const {
    const Mat4 toSide = glm::inverse(side.toWorld);
    const Vec3 center = solid_.object()->TransformPoint(solid_.center);
    if (TransformPoint(toSide, center).z >= 0) return {};  // beneath it

    const Vec3 ray(toSide * Vec4(toLight_, 0));
    std::vector<Vec2> fallen, hull;
    fallen.reserve(points_.size());
    Vec2 low(std::numeric_limits<float>::infinity()), high = -low;
    for (const Vec3& point : points_) {
      const Vec3 local = TransformPoint(toSide, point);
      fallen.push_back(Vec2(local - ray * (std::min(local.z, 0.f) / ray.z)));
      low = glm::min(low, fallen.back());
      high = glm::max(high, fallen.back());
    }
    // All of it falls beside the side.
    if (glm::any(glm::lessThan(high, side.area.Min()) || glm::greaterThan(low, side.area.Max()))) {
      return {};
    }
    for (const size_t i : ConvexHullIndices(fallen, blur.x / 16)) hull.push_back(fallen[i]);
    return ClippedTo(std::move(hull), side.area);
  }

  // A convex patch of shadow whose edge fades out, within `area`.
  void DrawBlot(Pen& pen, const std::vector<Vec2>& polygon, Vec2 blur, const Rect& area) const {
    pen.Begin(nullptr);
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> triangles;
    const uint32_t count = polygon.size();
    for (uint32_t i = 0; i < count; ++i) {
      const uint32_t next = (i + 1) % count;
      const Vec2 heading = Normalized(polygon[i] - polygon[(i + count - 1) % count]) +
                           Normalized(polygon[next] - polygon[i]);
      const Vec2 rim = area.Clamp(polygon[i] - Perpendicular(Normalized(heading)) * blur);
      vertices.push_back(
          pen.Project({Vec3(polygon[i], 0), {}, kShadow.WithAlpha(kShadow.a * Alpha())}));
      vertices.push_back(pen.Project({Vec3(rim, 0), {}, colors::kClear}));
      const uint32_t a = 2 * i, b = 2 * next;
      triangles.insert(triangles.end(), {0, a, b, a, a + 1, b + 1, a, b + 1, b});
    }
    pen.Emit(vertices, triangles);
  }

  const Solid& solid_;
  const Camera& camera_;
  Vec3 toLight_;
  bool mirrored_;
  std::vector<Vec3> points_, normals_;
  std::shared_ptr<const SolidSurface> surface_;
  std::vector<Color> colors_;
  Remembered* memo_;
};

}  // namespace

KK_ENUM(SolidShape, Box, Sphere, Cylinder, Capsule, Plane);
KK_ENUM(SolidFace, Left, Right, Bottom, Top, Front, Back);
KK_CLASS(Solid, Renderer, shape, center, size, rounding, outline, sprite, faces, castsShadow,
         receivesShadows);

Rect Solid::LocalBounds() const { return Rect::FromCenter(Vec2(center), Vec2(size)); }

void Solid::Draw(Pen& pen) const { DrawTogether(std::array{this}, *Camera::Main(), pen); }

void Solid::DrawTogether(std::span<const Solid* const> solids, const Camera& camera, Pen& pen) {
  constexpr size_t kMostRemembered = 1024;
  if (Memory().size() > kMostRemembered) Memory().clear();
  std::vector<Body> bodies;
  for (const Solid* solid : solids) bodies.emplace_back(*solid, camera);

  // Opaque bodies hide each other by depth alone, so all of them can go before all pictures: the
  // pictures then share a few batches instead of one each between every two bodies.
  if (std::ranges::all_of(bodies, &Body::IsOpaque)) {
    for (const Body& body : bodies) body.DrawBody(pen);
    for (const Body& body : bodies) body.DrawPictures(pen);
  } else {
    for (const Body& body : bodies) {
      body.DrawBody(pen);
      body.DrawPictures(pen);
    }
  }
  pen.SetDepth(Depth::Test);
  for (const Body& body : bodies) body.DrawShadows(pen, bodies);
  pen.SetMaterial({});
  for (const Body& body : bodies) body.DrawOutline(pen);
}

}  // namespace kk
