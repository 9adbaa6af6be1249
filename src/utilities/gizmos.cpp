/*
 * Each function sets the guides' colour, and a matrix where it needs one, and then draws simple
 * shapes. Most do so through a Style, whose destructor puts the earlier state back when the
 * function returns.
 */
#include "utilities/gizmos.h"

#include <cmath>

namespace kk::GizmoUtility {
namespace {

constexpr float kPointRadius = 0.1f;
constexpr float kRayLength = 10;
constexpr Vec3 kPlaneSize{10, 10, 0.1f};

// Sets the guides' colour and matrix for its lifetime.
class Style {
 public:
  explicit Style(Color color, const Mat4& matrix = guides::CurrentMatrix()) {
    guides::SetColor(color);
    guides::SetMatrix(matrix);
  }
  ~Style() {
    guides::SetColor(color_);
    guides::SetMatrix(matrix_);
  }

 private:
  // These initializers run before the constructor's body, so they catch the state that it is about
  // to replace.
  Color color_ = guides::CurrentColor();
  Mat4 matrix_ = guides::CurrentMatrix();
};

Quat LookAlong(Vec3 forward) {
  // A positive pitch tips +z downwards, hence the minus: straight up, (0, 1, 0), gives a pitch of
  // -90.
  const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
  return FromEuler({Degrees(pitch), Degrees(std::atan2(forward.x, forward.z)), 0});
}

}  // namespace

void DrawPoint(Vec3 position, Color color) {
  const Style style(color);
  guides::Sphere(position, kPointRadius);
}

void DrawLocalPoint(Ref<const Object> space, Vec3 position, Color color) {
  const Style style(color, space->Matrix());
  DrawPoint(position);
}

void DrawLineToPoint(Vec3 start, Vec3 position, Color color) {
  const Style style(color);
  DrawPoint(position);
  guides::Line(start, position);
}

void DrawRect(const Rect& rect, Color color) {
  const Style style(color);
  guides::WireBox(Vec3(rect.Center(), 0), Vec3(rect.Size(), 1));
}

void DrawPlane(const WorldPlane& plane, Vec3 center, Color color) {
  // Set before the Style saves the colour, so that its destructor brings back this one, and only
  // the matrix reverts.
  guides::SetColor(color);
  // Turns the box's thin z axis along the normal. The plane's distance isn't read, so the caller
  // has to choose a centre on the plane.
  const Style style(color, Compose(center, LookAlong(plane.normal), Vec3(1)));
  guides::Box(Vec3(0), kPlaneSize);
}

void DrawAngleRangeWithAnchor(float anchor, float range, Color color) {
  const auto tip = [](float angle) { return Vec3(Direction(angle) * kRayLength, 0); };
  guides::SetColor(color);
  guides::Line(Vec3(0), tip(anchor));
  // An anchor of 0 and a range of 90 give edges at -45 and 45, joined to the middle by straight
  // lines.
  for (const float edge : {anchor - range / 2, anchor + range / 2}) {
    guides::Line(Vec3(0), tip(edge));
    guides::Line(tip(edge), tip(anchor));
  }
}

}  // namespace kk::GizmoUtility
