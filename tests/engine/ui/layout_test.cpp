/*
 * Checks where layout puts things, reading rectangles back in screen pixels, or in the vertices of
 * a built frame where only drawing shows the result. Scenes are written inline, mostly through
 * LoadOnCanvas, whose canvas has one unit to the pixel so that expected numbers can be worked out
 * by hand. The first and the camera test load canvases of their own, since there the scale is what
 * is tested.
 */
#include "engine/render/frame.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/scene_test.h"

namespace kk {
namespace {

// Allows an error of 0.1 in the lower left corner and in the size, and prints the actual rectangle
// when it fails.
MATCHER_P4(IsRect, x, y, width, height, "") {
  *result_listener << arg.x << ", " << arg.y << ", " << arg.width << ", " << arg.height;
  return Distance(arg.Min(), Vec2(x, y)) < 0.1f && Distance(arg.Size(), Vec2(width, height)) < 0.1f;
}

class LayoutTest : public test::SceneTest {
 protected:
  // An image given no size takes the sprite's at 100 canvas units to the unit, so this one is 100
  // by 200.
  LayoutTest() { AddSprite("Box", {1, 2}); }

  // One canvas unit is one pixel.
  void LoadOnCanvas(const std::string& children) {
    Load("objects: {Canvas: {Canvas: {referenceSize: [1080, 1920]}, children: {" + children +
         "}}}");
    Step();
  }
  static Rect RectOf(std::string_view path) { return ui::ScreenRect(Find(path)); }
};

TEST_F(LayoutTest, TheStageIsWholeAndCornersHoldOnEveryScreen) {
  for (const auto [aspect, scale] : {std::pair(9.f / 21, 1.2f), {9.f / 16, 1.2f}, {0.75f, 0.9f}}) {
    // The aspect has to be requested before the load, because it takes effect with the next scene.
    Screen::RequestAspect(aspect);
    Load(R"(
objects:
  Canvas:
    Canvas: {}
    children:
      Group:
        children:
          Corner: {RectTransform: {anchor: top-left, position: [50, -100]}, Image: {sprite: Box}}
      Page: {RectTransform: {anchor: fill, offsetMin: [10, 20], offsetMax: [-30, -40]}}
)");
    Step();
    const float height = Screen::Height();
    // The scales fit a stage of 900 by 1600 kept whole on a screen 1080 wide. At 0.75 the height
    // is 1440, and 1440 / 1600 = 0.9 is smaller than 1080 / 900 = 1.2.
    EXPECT_THAT(RectOf("Corner"), IsRect(0, height - 200 * scale, 100 * scale, 200 * scale));
    EXPECT_THAT(RectOf("Page"),
                IsRect(10 * scale, 20 * scale, 1080 - 40 * scale, height - 60 * scale));
  }
}

TEST_F(LayoutTest, MovingTheObjectAndTheAnchoredPositionAgree) {
  LoadOnCanvas("A: {RectTransform: {anchor: bottom-left, position: [100, 100], size: 20}}");
  const auto rect = Find<RectTransform>("A");

  Find("A")->Translate({5, 0, 0});
  Step();
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(105, 100));

  tween::AnchoredMoveX(rect, 300, 0.1f);
  Pass(0.2f);
  EXPECT_THAT(RectOf("A"), IsRect(290, 90, 20, 20));

  const Ref<Object> copy = Instantiate(Find("A"), Find("Canvas"));
  Step();
  EXPECT_THAT(ui::ScreenRect(copy), IsRect(290, 90, 20, 20));
}

TEST_F(LayoutTest, AnOffsetMovesOneEdgeOnly) {
  LoadOnCanvas("A: {RectTransform: {anchor: fill, pivot: [0.2, 1]}}");
  Find<RectTransform>("A")->SetOffsetMin({1, 4});
  Find<RectTransform>("A")->SetOffsetMax({-2, -3});
  // 1080 - 1 - 2 = 1077 and 1920 - 4 - 3 = 1913; the pivot away from the centre must not shift
  // either edge.
  EXPECT_THAT(RectOf("A"), IsRect(1, 4, 1077, 1913));
}

TEST_F(LayoutTest, ACameraCanvasFillsTheViewInWorldUnits) {
  AddSprite("Egg", {1, 1}, {2, 3});
  Load(R"(
objects:
  Camera: {position: [1, 0, -10], Camera: {orthographicSize: 8}}
  Canvas:
    Canvas: {mode: Camera}
    children: {Egg: {RectTransform: {at: Egg}, Image: {sprite: Egg}}}
)");
  Step();
  // The canvas is centred on the camera at (1, 0), and the sprite's own place (2, 3) is added to
  // that. A view 16 units high gives 120 pixels to the unit, so the centre is at (540 + 240, 960 +
  // 360).
  EXPECT_LT(Distance(Find("Egg")->Position2D(), Vec2(3, 3)), 1e-3f);
  EXPECT_THAT(RectOf("Egg"), IsRect(720, 1260, 120, 120));
}

TEST_F(LayoutTest, AGridCentresEachRow) {
  LoadOnCanvas(R"(Grid: {GridLayout: {cellSize: 80, spacing: 20, columns: [1, 2]},
                         children: {C$i: {each: 1..4}}})");
  std::vector<Vec2> places;
  for (const auto cell : Find("Grid")->Children()) places.emplace_back(cell->LocalPosition());
  // Cells are 80 + 20 = 100 apart, and a cell alone in its row sits in the middle.
  EXPECT_THAT(places, testing::ElementsAre(Vec2(0, 100), Vec2(-50, 0), Vec2(50, 0), Vec2(0, -100)));
}

TEST_F(LayoutTest, AFillDrawsItsShareOfTheImage) {
  const struct {
    std::string fill;
    Rect drawn;
  } cases[] = {
      {"fillMethod: Horizontal", {-1, -1, 0.5f, 2}},
      {"fillMethod: Vertical, fillOrigin: Top", {-1, 0.5f, 2, 0.5f}},
      {"fillMethod: Radial, fillOrigin: Top", {0, 0, 1, 1}},
      {"fillMethod: Radial, fillOrigin: Left, fillClockwise: false", {-1, -1, 1, 1}},
  };
  for (const auto& [fill, drawn] : cases) {
    LoadOnCanvas("A: {RectTransform: {anchor: fill}, Image: {type: Filled, fillAmount: 0.25, " +
                 fill + "}}");
    const DrawList frame = BuildFrame(540, 960);
    // Starts from a real vertex, since a rectangle begun at the origin would always include the
    // centre of the view.
    Rect bounds = Rect::FromCenter(Vec2(frame.vertices.at(0).position), {0, 0});
    for (const DrawVertex& vertex : frame.vertices)
      bounds = bounds.Including(Vec2(vertex.position));
    EXPECT_THAT(bounds, IsRect(drawn.x, drawn.y, drawn.width, drawn.height)) << fill;
  }
}

TEST_F(LayoutTest, GroupsFadeWhatIsUnderThem) {
  LoadOnCanvas(
      "A: {CanvasGroup: {alpha: 0.5}, children: {B: {CanvasGroup: {alpha: 0.5}, "
      "Image: {sprite: Box}}}}");
  // Nested alphas multiply: 0.5 * 0.5 * 255 is about 64.
  EXPECT_NEAR(BuildFrame(540, 960).vertices.at(0).color[3], 64, 1);
}

}  // namespace
}  // namespace kk
