/*
 * Draws simple helper shapes on top of the world in immediate mode. DrawAll lends its pen to the
 * shared state and calls every running GuideDrawer, whose calls to Line, Box and the rest use that
 * pen with the current colour and matrix. Outside DrawAll, or while guides are disabled, there is
 * no pen and the shapes draw nothing.
 */
#include "engine/render/guides.h"

#include "engine/render/pen.h"
#include "engine/render/solid_shape.h"
#include "engine/scene/world.h"

namespace kk::guides {
namespace {

constexpr float kLinePixels = 2;

struct State : System {
  bool enabled = false;
  Pen* pen = nullptr;  // only during DrawAll
  Color color;
  Mat4 matrix{1};
};

State& Current() { return World::Get<State>(); }

// Guides are unlit, so a convex body is just its silhouette.
void Fill(SolidShape shape, Vec3 center, Vec3 size) {
  const State& state = Current();
  if (!state.pen) return;
  std::vector<Vec3> points;
  for (const SurfacePoint& point : SurfaceOf(shape, size, 0).points) {
    // Moved to the world before the silhouette is taken, since the outline depends on how the pen
    // sees the body.
    points.push_back(TransformPoint(state.matrix, center + point.position));
  }
  std::vector<PenVertex> corners;
  for (const size_t i : Silhouette(*state.pen, points))
    corners.push_back({points[i], {}, state.color});
  state.pen->Polygon(nullptr, corners);
}

}  // namespace

void SetEnabled(bool enabled) { Current().enabled = enabled; }

Color CurrentColor() { return Current().color; }

void SetColor(Color color) { Current().color = color; }

Mat4 CurrentMatrix() { return Current().matrix; }

void SetMatrix(const Mat4& matrix) { Current().matrix = matrix; }

void Line(Vec3 from, Vec3 to) {
  const State& state = Current();
  if (!state.pen) return;
  const auto end = [&](Vec3 local) {
    const Vec3 world = TransformPoint(state.matrix, local);
    // Converts the width from pixels to world units at each end: at 100 pixels per unit it is
    // 0.02. In perspective the two ends differ, so the line looks equally thick throughout.
    const float width = kLinePixels / state.pen->PixelsPerUnit(state.pen->Project({world}));
    return LinePoint{world, width, state.color};
  };
  state.pen->Line(nullptr, std::array{end(from), end(to)}, false);
}

void WireBox(Vec3 center, Vec3 size) {
  const auto corner = [&](int bits) {
    // Bits 0, 1 and 2 choose the side in x, y and z: corner 5, binary 101, lies at (0.5, -0.5,
    // 0.5) times the size from the centre.
    return center + (Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f) * size;
  };
  for (int bits = 0; bits < 8; ++bits) {
    for (const int axis : {1, 2, 4}) {
      // Draws an edge only from the end whose bit is clear, which gives each of the 12 edges once.
      if (!(bits & axis)) Line(corner(bits), corner(bits | axis));
    }
  }
}

void Box(Vec3 center, Vec3 size) { Fill(SolidShape::Box, center, size); }

void Sphere(Vec3 center, float radius) { Fill(SolidShape::Sphere, center, Vec3(2 * radius)); }

void DrawAll(Pen& pen) {
  State& state = Current();
  if (!state.enabled) return;
  state.pen = &pen;
  World::ForEachRunning<GuideDrawer>([&](GuideDrawer& drawer) {
    // Reset for each drawer, so that none inherits the colour or matrix of the one before.
    state.color = colors::kWhite;
    state.matrix = Mat4(1);
    Guard(typeid(drawer), [&] { drawer.OnDrawGuides(); });
  });
  // The pen belongs to the caller and may be gone soon after this returns.
  state.pen = nullptr;
}

}  // namespace kk::guides
