/*
 * Drives the developer tools through staged scenes, posted input and direct calls: a flying
 * camera, numbered screenshots, a grid of effects and points drawn as guides. The guide test draws
 * a picture and reads its pixels, while the others look at objects and files.
 */
#include "utilities/developer_tools.h"

#include "engine/content/file.h"
#include "engine/content/image.h"
#include "engine/platform/platform.h"
#include "engine/render/picture_test.h"
#include "support/temp_folder.h"
#include "utilities/gizmos.h"
#include "utilities/utilities_test.h"

namespace kk {
namespace {

using DeveloperToolsTest = test::UtilitiesTest;
using GizmoTest = test::PictureTest;

TEST_F(DeveloperToolsTest, TheFlyingCameraSpeedsUpAndRefusesToTipOver) {
  Stage("\n  Drone: {SceneViewCamera3D: {allowRotation: true}}");
  const Ref<Object> drone = Find("Drone");
  // Each call steps one frame itself and measures the way covered in it.
  const auto speed = [&] {
    const float before = drone->Position().z;
    Step();
    return (drone->Position().z - before) / test::kFrame;
  };
  // The second flight has to start at 10 again, so letting go of the key also drops the speed
  // gained.
  for (int flight = 0; flight < 2; ++flight) {
    input::PostKey(Key::W, true);
    EXPECT_NEAR(speed(), 10, 0.01);
    Pass(2);
    EXPECT_NEAR(speed(), 12.5, 0.05);
    input::PostKey(Key::W, false);
    EXPECT_EQ(speed(), 0);
  }

  // One move pitches the camera by 53.85 degrees. A second would reach 107.7, past the vertical,
  // and is refused whole: the yaw stays at 8.975 too.
  for (int turn = 0; turn < 2; ++turn) {
    input::PostMouseMotion({10, -60}, 0);
    Step();
    EXPECT_THAT(ToEuler(drone->Rotation()), IsAt(53.85f, 8.975f, 0, 0, 0.01f));
  }
}

TEST_F(DeveloperToolsTest, CapturesAreNumbered) {
  const test::TempFolder folder;
  platform::SetDataFolder(folder.Path());
  Stage(R"(
  Lens: {Camera: {targetTexture: [8, 4]}, ExportPlayCameraToImage: {usedCamera: ., screenshotKey: F12}})");
  Find<ExportPlayCameraToImage>("Lens")->Capture();
  input::PostKey(Key::F12, true);
  Step(2);
  // Numbers start at 0, so the second capture is screenshot1 and the counter stands at 2.
  EXPECT_EQ(DecodePng(ReadFile(folder.Path() / "Screenshots/screenshot1.png")).width, 8);
  EXPECT_EQ(Find<ExportPlayCameraToImage>("Lens")->fileCounter, 2);
}

TEST_F(DeveloperToolsTest, TenEffectsMakeThreeColumns) {
  Stage(R"(
  Group:
    DemoParticleGroup: {_isAutoUpdateLayoutOnValidate: true, _spacing: [2, 3]}
    children: {Effect$i: {each: 0..9, DemoParticleOnStartEditor: {}}})");
  EXPECT_THAT(Find("Effect5")->Position(), IsAt(0, 0));
  Find<DemoParticleGroup>("Group")->OnValidate();
  // Index 5 is row 1, column 2: 2 * 2 = 4 and 1 * 3 = 3. Index 9 opens row 3.
  EXPECT_THAT(Find("Effect5")->Position(), IsAt(4, 3));
  EXPECT_THAT(Find("Effect9")->Position(), IsAt(0, 9));
}

struct TwoPoints : Component, GuideDrawer {
  void OnDrawGuides() override {
    GizmoUtility::DrawLocalPoint(object(), {0, 1, 0}, colors::kRed);
    GizmoUtility::DrawLocalPoint(object(), {1, 0, 0});
  }
};

TEST_F(GizmoTest, LocalPointsAreDrawnWhereTheirObjectIs) {
  guides::SetEnabled(true);
  Show("\n  Space: {at: [1, 2], scale: 2}");
  Find("Space")->Add<TwoPoints>();
  Draw();
  // Scaled by 2 and moved by (1, 2), the local point (0, 1) lands on (1, 4) and (1, 0) on (3, 2).
  // The point given no colour is white.
  EXPECT_EQ(At(1, 4), "ff0000");
  EXPECT_EQ(At(3, 2), "ffffff");
}

}  // namespace
}  // namespace kk
