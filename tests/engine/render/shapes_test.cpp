/*
 * Draws meshes, lines, solids, overlays, guides, text and a captured camera, then compares colours
 * at world points or counts pixels. Show loads and draws once, so a test that changes something
 * afterwards has to call Draw again before it samples.
 */
#include "engine/render/guides.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/pen.h"
#include "engine/render/picture_test.h"
#include "engine/scene/screen.h"

namespace kk {
namespace {

using ShapesTest = test::PictureTest;

TEST_F(ShapesTest, AMeshShowsItsBackOverItsFrontWithSmoothEdges) {
  Show(R"(
  Sheet:
    MeshRenderer:
      backColor: 00ff00
      mesh:
        vertices: [[-4, -4], [-3, 4], [4, -3], [-2, -2], [0, -2], [-2, 0]]
        triangles: [3, 5, 4, 0, 2, 1])");
  EXPECT_EQ(At(-2.5f, 1), "ffffff");
  // The triangle 3, 5, 4 runs clockwise and so shows its back. It is listed first, yet must appear
  // over the white front of the larger one.
  EXPECT_EQ(At(-1.5f, -1.5f), "00ff00");
  EXPECT_GT(CountRed(40, 215), 150);

  Find<MeshRenderer>("Sheet")->mesh.triangles[0] = 6;
  Draw();
  EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(ShapesTest, ATranslucentLineIsRoundAndNeverCoversItself) {
  Show(R"(
  Line:
    LineRenderer: {positions: [[-3, 0], [2, 0], [2, 0], [2, 5]], widthMultiplier: 2, color: ff000080})");
  EXPECT_EQ(At(-3.8f, 0) + At(-3.9f, 0.9f), "800000000000");     // the cap
  EXPECT_EQ(At(2.6f, -0.6f) + At(2.9f, -0.9f), "800000000000");  // the join
  // Half red over black gives 128. A second coat where the line overlaps itself would give about
  // 192 and be counted here.
  EXPECT_EQ(CountRed(135, 255), 0);
}

TEST_F(ShapesTest, SolidsHideByDepthAndCastShadows) {
  Show(R"(
  Wall: {z: 2.5, Solid: {size: [9, 16, 1], receivesShadows: true}}
  Rod: {rotation: [0, 30, 0], Solid: {shape: Box, size: [6, 1, 0.2], color: ff0000}}
  Slab: {sprite: white, color: 0000ff, scale: [4, 1]})");
  EXPECT_EQ(At(2, 0).substr(2), "0000");  // The rod's right end is in front.
  EXPECT_EQ(At(-2, 0), "0000ff");

  Camera::Main()->light = {0, 1, -1};
  Draw();
  EXPECT_EQ(At(0, 2), "ffffff");
  // The light comes from above and in front at 45 degrees, and the wall's face lies 2 behind the
  // rod, so the shadow lands 2 below it.
  EXPECT_EQ(At(0, -2), "c0c0c0");
}

class Marker : public Component, public GuideDrawer, public Overlay {
  void OnDrawGuides() override {
    guides::SetColor(colors::kGreen);
    // Radius 0.5 at scale 2 around y = 3 spans y from 2 to 4, which includes the sample at 3.8.
    guides::SetMatrix(Compose({0, 3, 0}, RotationZ(0), Vec3(2)));
    guides::Sphere({}, 0.5f);
  }
  int OverlayOrder() const override { return 0; }
  void DrawOverlay(Pen& pen) const override {
    // Leaves the lower left quarter of the screen, so the full-screen quad shows red at (-1, -1)
    // but not at (1, -1).
    pen.SetClip(Rect::FromCorners({}, Screen::Size() / 2.f));
    pen.Quad(nullptr, Rect::FromCorners({}, Screen::Size()), colors::kRed);
  }
};

TEST_F(ShapesTest, OverlaysAreClippedAndGuidesWaitToBeSwitchedOn) {
  Show("\n  Top: {sprite: white, order: 99, scale: 8}");
  Find("Top")->Add<Marker>();
  Draw();
  EXPECT_EQ(At(-1, -1) + At(1, -1) + At(0, 3.8f), "ff0000ffffffffffff");
  guides::SetEnabled(true);
  Draw();
  EXPECT_EQ(At(0, 3.8f), "00ff00");
}

TEST_F(ShapesTest, TextIsDrawnInItsTagsColours) {
  Show("\n  Sign: {TextRenderer: {text: '<color=#ff0000>I</color>', fontSize: 6, color: ffffff}}");
  // The glyph shows the tag's red although the component's colour is white, and it ends between y
  // = 1.8 and 2.4.
  EXPECT_EQ(At(0, 1.8f) + At(0, -1.8f) + At(0, 2.4f), "ff0000ff0000000000");
}

TEST_F(ShapesTest, ACameraIsCapturedIntoItsTargetWithoutDisturbingTheScreen) {
  Show(
      "\n  A: {sprite: white}"
      "\n  Spy: {at: [9, 0, -1], Camera: {targetTexture: [2, 1], background: 00ff00}}");
  // The spy stands 9 to the right, out of sight of the sprite, so its 2 by 1 picture is two opaque
  // green pixels.
  const Bitmap shot = gpu::Capture(BuildFrame(*Find<Camera>("Spy")));
  EXPECT_THAT(shot.pixels, testing::ElementsAre(0, 255, 0, 255, 0, 255, 0, 255));
  Draw();
  EXPECT_EQ(At(0, 0) + At(3, 0), "ffffff000000");
}

}  // namespace
}  // namespace kk
