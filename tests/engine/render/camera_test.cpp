/*
 * Checks that the main camera fits its view to the screen before the first component is created,
 * and that its conversions between world, screen, clip space and rays agree in both projections.
 */
#include "engine/render/camera.h"

#include "engine/scene/describe.h"
#include "engine/scene/screen.h"
#include "support/scene_test.h"

namespace kk {

// Reads the view during its own creation. The test lists it before the camera, so the view has to
// be ready by then.
struct ViewReader : Component {
  void OnCreate() override { view = Camera::Main()->ViewRect(); }
  Rect view;
};
KK_CLASS(ViewReader, Component);

namespace {

using CameraTest = test::SceneTest;

TEST_F(CameraTest, FitsAnyScreenBeforeAnythingIsCreated) {
  // The fit of 9 by 16 is a minimum: the narrow screen keeps the width and gains height, the wide
  // one keeps the height and gains width.
  const std::pair<float, Vec2> cases[] = {{Screen::kNarrowest, {9, 21}},
                                          {Screen::kWidest, {12, 16}}};
  for (const auto& [aspect, size] : cases) {
    for (const bool orthographic : {true, false}) {
      Screen::RequestAspect(aspect);
      Load(
          fmt::format("objects:\n  First: {{ViewReader: {{}}}}\n"
                      "  Eye: {{z: -10, Camera: {{fit: [9, 16], orthographic: {}}}}}",
                      orthographic));
      EXPECT_LT(Distance(Find<ViewReader>("First")->view.Size(), size), 0.01f) << aspect;
    }
  }
}

TEST_F(CameraTest, ConversionsAgreeWithThePicture) {
  Load("objects: {Eye: {at: [1, 6, -8], rotation: [35, 10, 0], Camera: {}}}");
  const Ref<Camera> camera = Camera::Main();
  const Vec3 point(2, 1, 1.5f);
  for (const bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    const Vec3 screen = camera->WorldToScreen(point);
    const Vec4 clip = camera->WorldToClip() * Vec4(point, 1);
    const Ray ray = camera->ScreenRay(Vec2(screen));
    EXPECT_LT(Distance((Vec2(clip) / clip.w + 1.f) / 2.f * Screen::Size(), Vec2(screen)), 0.01f);
    EXPECT_LT(Distance(camera->ScreenToWorld(screen), point), 1e-3f);
    // Holds only if the ray's direction has length 1, since a distance is passed as the parameter.
    EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 1e-3f);
  }
}

}  // namespace
}  // namespace kk
