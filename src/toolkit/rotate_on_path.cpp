#include "toolkit/rotate_on_path.h"

#include <algorithm>

#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(RotateOnPath, Component, posTransform, rotTransform, smoothRotation, rotationThreshold);

void RotateOnPath::OnUpdate() {
  if (const std::optional<float> angle = TargetAngle()) {
    const float share = Clamp01(smoothRotation * Time::Delta());
    rotTransform->SetRotation(Slerp(rotTransform->Rotation(), RotationZ(*angle), share));
  }
}

std::optional<float> RotateOnPath::TargetAngle() const {
  const std::vector<Vec2>& points = pathCollider->points;
  if (points.size() < 2) return {};
  const Vec2 closest = pathCollider->ClosestPoint(posTransform->Position2D());
  if (Distance(posTransform->Position2D(), closest) > rotationThreshold) return 0;

  const auto nearest = std::ranges::min_element(points, {}, [&](Vec2 point) {
    return Distance(Vec2(object()->TransformPoint(Vec3(point, 0))), closest);
  });
  const auto from = std::min(nearest, points.end() - 2);
  if (Approximately(from[0], from[1])) return {};
  return AngleOf(from[1] - from[0]) + 90;
}

}  // namespace kk
