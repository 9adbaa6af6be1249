/*
 * Works out camera sizes and positions from the shape of the screen. QxCameraFitter and
 * CameraMatchWorldBound do so once, at creation and at start, so a later change of shape needs
 * another call of FitCamera or AdjustCamera. StickToScreenEdge follows the view in every late
 * update.
 */
#include "toolkit/camera_fit.h"

#include <cmath>

#include "engine/scene/describe.h"
#include "engine/scene/screen.h"
#include "toolkit/numbers.h"

namespace kk {
namespace {

constexpr float kOrthographicDistance = 10;
constexpr float kAnchorGuideRadius = 0.1f;

// Half the height of a view that is as wide, or as high, as the quad.
float AdjustOrthographicSizeByQuadWidth(Vec2 quad, const Camera& cam) {
  // A quad 16 wide at aspect 2 needs a view 8 high, so the result is 4.
  return quad.x / cam.Aspect() / 2;
}
float AdjustOrthographicSizeByQuadHeight(Vec2 quad) { return quad.y / 2; }

// The distance from which a perspective camera has that view.
float AdjustPerspectivePosByQuadHeight(Vec2 quad, const Camera& cam) {
  return quad.y / 2 / std::tan(Radians(cam.fieldOfView / 2));
}
float AdjustPerspectivePosByQuadWidth(Vec2 quad, const Camera& cam) {
  // Turns the width into the height of a view that wide, then reuses the formula for heights.
  return AdjustPerspectivePosByQuadHeight(Vec2(quad.x / cam.Aspect()), cam);
}

}  // namespace

KK_CLASS(QxCameraFitter, Component, sizeRange, ratioRange, FitCamera);

void QxCameraFitter::FitCamera() {
  const float wideness = QxUtils::NormalizeFloat(Screen::Aspect(), ratioRange.min, ratioRange.max);
  // The ends are swapped so that wider screens get smaller sizes: by default, an aspect of 0.6
  // lies halfway and gives 8.1.
  Get<Camera>()->orthographicSize = LerpUnclamped(sizeRange.max, sizeRange.min, wideness);
}

KK_ENUM(CameraMatchWorldBound::ScaleMode, Fit, Fill);
KK_CLASS(CameraMatchWorldBound, Component, quadTransform, scaleMode, scaleMul, anchor,
         AdjustCamera);

void CameraMatchWorldBound::AdjustCamera() {
  const Ref<Camera> cam = Get<Camera>();
  const Vec3 center = quadTransform->Position();
  const Vec2 size(quadTransform->LocalScale());
  // For a 20 x 10 quad at aspect 1.5, Fit goes by width, for a view 20 wide and 13.3 high; Fill
  // goes by height, for one 15 wide and 10 high.
  const bool byWidth = (size.x / size.y > cam->Aspect()) == (scaleMode == ScaleMode::Fit);

  if (cam->orthographic) {
    const float halfHeight = byWidth ? AdjustOrthographicSizeByQuadWidth(size, *cam)
                                     : AdjustOrthographicSizeByQuadHeight(size);
    cam->orthographicSize = halfHeight * scaleMul;
    // How far the centre can shift before edges meet. In that Fill case x has 10 - 7.5 = 2.5, so
    // with scaleMul 1 an anchor of 1 lines up the right edges. Under Fit the slack is zero or
    // negative, and the same product still aligns them.
    const Vec2 slack = size / 2.f - Vec2(cam->Aspect(), 1) * halfHeight;
    object()->SetPosition(center + Vec3(anchor * slack, -kOrthographicDistance));
  } else {
    const float distance = byWidth ? AdjustPerspectivePosByQuadWidth(size, *cam)
                                   : AdjustPerspectivePosByQuadHeight(size, *cam);
    // Keeps the camera's own x and y, and backs away along z.
    object()->SetPosition(Vec3(object()->Position2D(), center.z - distance));
  }
}

void CameraMatchWorldBound::OnDrawGuides() {
  const Vec3 center = quadTransform->Position(), size = quadTransform->LocalScale();
  guides::WireBox(center, size);
  guides::Sphere(center + Vec3(anchor * Vec2(size) / 2.f, 0), kAnchorGuideRadius);
}

KK_ENUM(StickToScreenEdge::EdgePosition, Left, Right, Top, Bottom);
KK_CLASS(StickToScreenEdge, Component, mainCamera, padding, stickToEdge);

void StickToScreenEdge::OnStart() {
  if (!mainCamera) mainCamera = Camera::Main();
}

void StickToScreenEdge::OnLateUpdate() {
  using enum EdgePosition;
  const int axis = stickToEdge == Left || stickToEdge == Right ? 0 : 1;
  Vec3 viewport(0), position = object()->Position();
  // The viewport runs from 0 at the left or bottom to 1, so a padding of 0.1 becomes 0.9 for Right
  // and Top.
  viewport[axis] = stickToEdge == Left || stickToEdge == Bottom ? padding : 1 - padding;
  position[axis] = mainCamera->ViewportToWorld(viewport)[axis];
  object()->SetPosition(position);
}

}  // namespace kk
