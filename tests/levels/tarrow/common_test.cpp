/*
 * Tests the shared level base in a small scene: how it sizes the camera, picks and drags an
 * object, and when it raises touch events. The derived level logs its events as letters, so one
 * string shows both which came and in what order.
 */
#include "engine/scene/describe.h"
#include "levels/tarrow/common/tarrow_level_base.h"
#include "support/scene_test.h"

namespace kk::Tarrow::Game {
namespace {

// Drags whatever it picks, and notes the events by their initials.
class DraggingLevel : public TarrowLevelBase {
 public:
  std::string events;

 private:
  void BeganEvent(Vec2 vPos) override {
    TarrowLevelBase::BeganEvent(vPos);
    events += 'b';
  }
  void MoveEvent(Vec2 vPos) override {
    TarrowLevelBase::MoveEvent(vPos);
    DragSelected();
    events += 'm';
  }
  void UpEvent(Vec2 vPos) override {
    TarrowLevelBase::UpEvent(vPos);
    events += 'u';
  }
};
KK_CLASS(DraggingLevel, TarrowLevelBase);

class TarrowBase : public test::SceneTest {
 protected:
  void SetUp() override {
    Load(R"(
objects:
  Camera: {z: -10, Camera: {}, children: {WallL: {}, WallR: {}}}
  Cover: {z: -1, BoxCollider2D: {size: [2, 2]}}
  Piece: {layer: Tarrow, BoxCollider2D: {size: [2, 2]}}
  Stage: {}
)");
    // The curve is set while the component is being added, before the first step uses it. It falls
    // from 17 at 0 to 1 at 1, so a screen ratio of 9/16 gives 17 - 16 * 0.5625 = 8, and walls at 8
    // * 0.5625 = 4.5.
    level = Find("Stage")->Add<DraggingLevel>(
        [](DraggingLevel& added) { added.cameraCurve = Curve::Linear(0, 17, 1, 1); });
    Step();
  }

  static Vec2 At(float x, float y) { return Camera::Main()->WorldToScreen(Vec2(x, y)); }

  Ref<DraggingLevel> level;
};

TEST_F(TarrowBase, SizesTheCameraByItsCurveAndPutsTheWallsAtTheEdges) {
  EXPECT_NEAR(Camera::Main()->orthographicSize, 8, 0.001f);
  EXPECT_NEAR(Find("WallR")->Position().x, 4.5f, 0.001f);
  EXPECT_NEAR(Find("WallL")->Position().x, -4.5f, 0.001f);
}

TEST_F(TarrowBase, PicksOnItsLayerOnlyAndDragsByThePointersWay) {
  // Cover lies in front but on another layer, so Piece is picked. The pointer travels (2, 1), and
  // the piece moves by that much instead of jumping to the pointer.
  PressScreen(At(0.5f, 0.5f));
  MoveScreen(At(2.5f, 1.5f));
  Step(3);
  Release();

  EXPECT_EQ(level->events, "bmu");
  EXPECT_LT(Distance(Find("Piece")->Position(), Vec3(2, 1, 0)), 0.001f);
  EXPECT_FALSE(level->gobTouchSelected);
}

TEST_F(TarrowBase, RaisesNothingInAPauseOrOnceItIsEnding) {
  Time::SetScale(0);
  PressScreen(At(0, 0));
  Release();
  Time::SetScale(1);
  // Nothing lies at (3, 3), yet the press is still reported.
  PressScreen(At(3, 3));
  level->isEndingGame = true;
  MoveScreen(At(0, 0));
  Release();

  EXPECT_EQ(level->events, "b");
}

}  // namespace
}  // namespace kk::Tarrow::Game
