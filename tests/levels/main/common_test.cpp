/*
 * Checks small scene helpers, from camera fitting to pulled bones, in scenes written as text.
 * Pointer tests give their points in world units and convert them to pixels through the main
 * camera, so the scene must be loaded and stepped before the first press.
 */
#include "engine/render/frame.h"
#include "engine/scene/screen.h"
#include "levels/main/common/pulled_things.h"
#include "levels/main/common/scene_helpers.h"
#include "support/scene_test.h"

namespace kk {
namespace {

class SceneHelpers : public test::SceneTest {
 protected:
  static Vec2 Pixel(float x, float y) { return Camera::Main()->WorldToScreen(Vec2(x, y)); }
};

TEST_F(SceneHelpers, TheCameraKeepsItsWidthAndTheQuadFillsIt) {
  // A narrow screen gets a taller view: 6.25 at an aspect of 0.45 makes the quad 5.625 by 12.5. At
  // 0.75 the size is 5 and the quad 7.5 by 10, so the wider screen does see more.
  for (const auto& [aspect, size] : {std::pair{0.45f, 6.25f}, {0.75f, 5.f}}) {
    Screen::RequestAspect(aspect);
    Load(R"(
objects:
  Quad: {QuadSizeMatchCameraSize: {}}
  Camera: {z: -10, Camera: {orthographicSize: 1}, FitScreenCamera: {}}
  Fan: {AutoRotation: {rotateZ: true, speed: 90}}
)");
    Pass(1);
    EXPECT_LT(Distance(Find("Quad")->LocalScale(), Vec3(2 * size * aspect, 2 * size, 1)), 1e-4);
    EXPECT_NEAR(Find("Fan")->Angle(), 90, 0.01);
  }
}

TEST_F(SceneHelpers, TheFrameCounterOutlastsItsSceneAndAPause) {
  Load("objects: {Counter: {ShowFPS: {}}}");
  Step();
  Load("objects: {}");
  const DrawList running = BuildFrame(90, 160);
  // This scene is empty and its time stands still, so a changed picture can come only from the
  // counter left by the first scene.
  Time::SetScale(0);
  Step();
  EXPECT_FALSE(BuildFrame(90, 160) == running);
}

TEST_F(SceneHelpers, ABoneSlidesOnItsLineAndBringsItsParentDownOnce) {
  Load(R"(
objects:
  Camera: {z: -10, Camera: {}}
  Nest: {}
  Bone:
    BoxCollider2D: {}
    DragBone: {boneDrag: ., dragDirection: [0, -2], limitLowerY: -1, cdTime: 0.5, parent: /Nest}
)");
  Step();
  PressScreen(Pixel(0, 0));
  // The sideways part of the pull is dropped, as the bone's line runs straight down.
  MoveScreen(Pixel(1, -2));
  EXPECT_LT(Distance(Find("Bone")->Position2D(), Vec2(0, -2)), 1e-3);
  Pass(0.4f);
  EXPECT_FALSE(Find<DragBone>("Bone")->IsFinished);
  Pass(0.6f);
  // The nest had no body before. Exactly one means that holding on past the 0.5 seconds did not
  // add more.
  EXPECT_EQ(Find("Nest")->GetAll<Rigidbody2D>().size(), 1);
  EXPECT_LT(Find("Nest")->Position().y, -1);
}

TEST_F(SceneHelpers, ABoneWithoutADirectionStaysAndItsHeldTimeOnlyRunsDownBelowTheLimit) {
  Load(R"(
objects:
  Camera: {z: -10, Camera: {}}
  Nest: {}
  Stuck: {position: [-2, 0], BoxCollider2D: {}, DragBone: {boneDrag: ., limitLowerY: -1, cdTime: 1, parent: /Nest}}
  Bone:
    position: [2, 0]
    BoxCollider2D: {}
    DragBone: {boneDrag: ., dragDirection: [0, -1], limitLowerY: -1, cdTime: 0.5, parent: /Nest}
)");
  Step();
  PressScreen(Pixel(-2, 0));
  MoveScreen(Pixel(0, -3));
  Pass(0.5f);
  EXPECT_EQ(Find("Stuck")->Position2D(), Vec2(-2, 0));
  EXPECT_EQ(Find<DragBone>("Stuck")->cdTime, 1);
  Release();

  const auto bone = Find<DragBone>("Bone");
  PressScreen(Pixel(2, 0));
  MoveScreen(Pixel(2, -2));
  Pass(0.3f);
  Release();
  const float left = bone->cdTime;
  // Of 0.5 seconds, 0.3 were spent below the limit, so about 0.2 remain.
  EXPECT_NEAR(left, 0.2f, 0.05f);
  Pass(0.5f);
  EXPECT_EQ(bone->cdTime, left) << "not without a drag";
  // The bone is pressed where it was left, already below the limit.
  PressScreen(Pixel(2, -2));
  Pass(0.1f);
  EXPECT_LT(bone->cdTime, left) << "nor is it set back by a new press";
  EXPECT_FALSE(bone->IsFinished);
}

TEST_F(SceneHelpers, AWormFollowsThePointerAtItsOffset) {
  Load(R"(
objects:
  Camera: {z: -10, Camera: {}}
  Worm: {BoxCollider2D: {}, Rigidbody2D: {bodyType: Kinematic}, WormController: {}}
)");
  Step();
  PressScreen(Pixel(0.25f, 0));
  MoveScreen(Pixel(2, 1));
  Step(3);
  // The press was 0.25 right of the centre, and that offset is kept: 2 - 0.25 = 1.75.
  EXPECT_LT(Distance(Find("Worm")->Position2D(), Vec2(1.75f, 1)), 1e-3);
}

}  // namespace
}  // namespace kk
