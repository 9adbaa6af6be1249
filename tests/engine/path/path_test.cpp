/*
 * Checks that a path is travelled at even speed and that a road mesh follows it. Anchors may come
 * from the scene or from code, and points are returned in world space.
 */
#include "engine/path/path_creator.h"
#include "support/scene_test.h"

namespace kk {
namespace {

using PathTest = test::SceneTest;

TEST_F(PathTest, IsTravelledEvenlyAndHeldAtItsEnds) {
  Load("objects: {Hose: {position: [10, 0], PathCreator: {anchors: [[0, 0], [1, 1], [8, 0]]}}}");
  const auto path = Find<PathCreator>("Hose");
  EXPECT_EQ(path->PointAtTime(-1), Vec3(10, 0, 0));
  EXPECT_EQ(path->PointAtTime(2), Vec3(18, 0, 0));
  // Each 0.02 of time should cover a fiftieth of the length, although the anchors are unevenly
  // spaced. A deviation of 2% allows for bends.
  const float step = path->LocalLine().Length() / 50;
  for (float t = 0; t < 0.97f; t += 0.02f) {
    EXPECT_NEAR(Distance(path->PointAtTime(t), path->PointAtTime(t + 0.02f)), step, step / 50);
  }
}

TEST_F(PathTest, TheRoadFollowsNewAnchors) {
  Load("objects: {Hose: {position: [10, 0], PathCreator: {}, RoadMeshCreator: {width: 1}}}");
  const auto path = Find<PathCreator>("Hose");
  EXPECT_THROW(path->PointAtTime(0), Error);
  // The doubled anchor makes a piece without length, which must not upset the spacing.
  path->SetWorldAnchors({{0, 0, 0}, {0, 0, 0}, {4, 0, 0}});
  EXPECT_LT(Distance(path->PointAtTime(0.5f), Vec3(2, 0, 0)), 1e-4f);
  // 4 units of path and a road width of 1 make 5, without a step in between.
  EXPECT_NEAR(Find<RoadMeshCreator>("Hose")->Bounds().width, 5, 1e-4f);
}

}  // namespace
}  // namespace kk
