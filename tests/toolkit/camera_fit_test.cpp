/*
 * Checks how cameras adapt to the aspect of the screen, and how objects keep to the edges of the
 * view. The aspect is requested before the scene loads, so that the components start with it.
 */
#include "toolkit/camera_fit.h"

#include "engine/scene/screen.h"
#include "scene.h"

namespace kk {
namespace {

using CameraFitTest = ToolkitTest;

TEST_F(CameraFitTest, TheFitterShowsMoreOnANarrowerScreen) {
  // The sizes lie on one line, 9 - 6 * (aspect - 0.45), which goes on below 0.45: 0.43 gives 9.12.
  for (const auto [aspect, size] :
       {std::pair{0.45f, 9.f}, {0.75f, 7.2f}, {0.5625f, 8.325f}, {0.43f, 9.12f}}) {
    Screen::RequestAspect(aspect);
    Load("objects: {Eye: {Camera: {}, QxCameraFitter: {}}}");
    EXPECT_NEAR(Camera::Main()->orthographicSize, size, 0.01f);
  }
}

TEST_F(CameraFitTest, MatchesARectangle) {
  const struct {
    float aspect;
    std::string camera, match;
    float size;
    Vec3 position;
  } kCases[] = {
      {0.45f, "", "", 11.11f, {1, 2, -10}},
      {0.45f, "", "scaleMode: Fill", 10, {1, 2, -10}},
      {0.6f, "", "anchor: [1, 0]", 10, {0, 2, -10}},
      {0.6f, "", "anchor: [1, 0], scaleMul: 2", 20, {0, 2, -10}},
      {0.6f, "", "anchor: [0, -1], scaleMode: Fill", 8.33f, {1, 0.33f, -10}},
      {0.6f, "orthographic: false", "scaleMul: 2", 5, {0, 0, -17.32f}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.camera + c.match);
    Screen::RequestAspect(c.aspect);
    Load("objects:\n  Quad: {at: [1, 2], scale: [10, 20]}\n  Eye: {z: -1, Camera: {" + c.camera +
         "}, CameraMatchWorldBound: {quadTransform: /Quad, " + c.match + "}}");
    Step();
    EXPECT_NEAR(Camera::Main()->orthographicSize, c.size, 0.01f);
    EXPECT_THAT(Find("Eye")->Position(), IsAt(c.position.x, c.position.y, c.position.z, 0, 0.01f));
  }
}

TEST_F(CameraFitTest, ObjectsStickToAnEdgeOfAMovingView) {
  Stage("  $i: {each: [Left, Right, Top, Bottom], StickToScreenEdge: {stickToEdge: $i}}");
  Find("Camera")->SetPosition(Vec2(10, 20));
  Step();
  // The view reaches 3.6 sideways and 6.4 up and down from the camera at (10, 20): 10 - 3.6 = 6.4.
  // The other coordinate stays as it was.
  EXPECT_THAT(Find("Left")->Position(), IsAt(6.4f, 0));
  EXPECT_THAT(Find("Right")->Position(), IsAt(13.6f, 0));
  EXPECT_THAT(Find("Top")->Position(), IsAt(0, 26.4f));
  EXPECT_THAT(Find("Bottom")->Position(), IsAt(0, 13.6f));
}

}  // namespace
}  // namespace kk
