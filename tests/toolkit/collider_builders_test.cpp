/*
 * Checks components that compute collider points from a sprite's outline, from existing points or
 * from a shape's settings. Build stages an object with a sprite, an edge collider and the builder,
 * has a delayed action call the builder's handler by name, and returns the points that the edge
 * then holds.
 */
#include "toolkit/collider_builders.h"

#include "engine/physics2d/collider.h"
#include "scene.h"

namespace kk {
namespace {

using namespace testing;

class BuilderTest : public ToolkitTest {
 protected:
  // The edge's points after a scene has called the builder.
  std::vector<Vec2> Build(const std::string& builder, const std::string& handler,
                          const std::string& fields = "") {
    Stage(
        "  Shape:\n    SpriteRenderer: {sprite: Box}\n"
        "    EdgeCollider2D: {points: [[0, 0], [2, 2], [4, 0]]}\n"
        "    " +
        builder + ": {" + fields +
        "}\n"
        "    QxDelayedAction: {delay: 0, action: " +
        builder + "." + handler + "}");
    return Find<EdgeCollider2D>("Shape")->points;
  }

  // A member, so that the sprite is in the package before a test stages a scene that names it.
  const Sprite box = AddSprite("Box", {2, 2});
};

TEST_F(BuilderTest, CopiesASpritesOutline) {
  const std::vector<Vec2> corners = box->outline.at(0);
  // Level 9 takes every second corner and repeats the first to close the edge. Level 10 keeps all
  // the corners, and 11 is refused.
  EXPECT_THAT(Build("AutoEdgeCollider", "UpdateCollider", "detailLevel: 9"),
              ElementsAre(corners[0], corners[2], corners[0]));

  const auto polygon = Find("Shape")->Add<PolygonCollider2D>();
  const auto builder = Find("Shape")->Add<AutoPolygonCollider>();
  builder->detailLevel = 10;
  builder->UpdateCollider();
  EXPECT_EQ(polygon->points, corners);
  builder->detailLevel = 11;
  EXPECT_THROW(builder->UpdateCollider(), Error);
}

TEST_F(BuilderTest, SmoothsThroughTheOriginalPoints) {
  // One new point falls between each pair, on a curve through the old ones with the end points
  // doubled. For the first, x = (9 * 0 + 9 * 2 - 0 - 4) / 16 = 0.875 and y = 18 / 16 = 1.125.
  EXPECT_THAT(
      Build("EdgeColliderSmoother", "Smooth"),
      ElementsAre(IsAt(0, 0), IsAt(0.875f, 1.125f), IsAt(2, 2), IsAt(3.125f, 1.125f), IsAt(4, 0)));
}

TEST_F(BuilderTest, ShapesAreClosedAndCounterClockwise) {
  EXPECT_THAT(Build("EllipseColliderCreator", "Create", "pointCount: 4"),
              ElementsAre(IsAt(0.5f, 0), IsAt(0, 1), IsAt(-0.5f, 0), IsAt(0, -1), IsAt(0.5f, 0)));
  // The shape is 1 wide and 2 high, so a roundness of 5 is held to a radius of 0.5, half the
  // shorter side. Neighbouring corners then meet, which is why (0, -1) and (0, 1) appear twice.
  EXPECT_THAT(
      Build("RoundedRectangleColliderCreator", "Create", "cornerPointCount: 2, roundness: 5"),
      ElementsAre(IsAt(-0.5f, -0.5f), IsAt(0, -1), IsAt(0, -1), IsAt(0.5f, -0.5f), IsAt(0.5f, 0.5f),
                  IsAt(0, 1), IsAt(0, 1), IsAt(-0.5f, 0.5f), IsAt(-0.5f, -0.5f)));
  EXPECT_NEAR(Find<Collider2D>("Shape")->Bounds().height, 2, 0.05f);
}

}  // namespace
}  // namespace kk
