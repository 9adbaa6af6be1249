/*
 * Checks the shared bean, box and sandal components in small scenes written as text, without a
 * whole level. Beans are moved straight into and out of a box's trigger, and the box's events are
 * collected by type; a derived fixture repeats this with a box that pulls its beans in. The sandal
 * is dragged by screen positions instead, to see how a border narrows the area it may move in and
 * gives it back.
 */
#include "levels/main/common/beans.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "support/scene_test.h"

namespace kk::WqScripts {
namespace {

// A box that takes beans of type 1, with a bean of each type ready to be carried in.
class Beans : public test::SceneTest {
 protected:
  void SetUp() override {
    Load(R"(
using: WqScripts
objects:
  Camera: {z: -10, Camera: {}}
  Box: {position: [0, -1], BoxController: {typeBox: 1, isDestroy: $destroy}, BoxCollider2D: {isTrigger: true, size: [2, 1]}}
  Bean$i:
    each: [0, 1]
    position: [3, 0]
    sprite: Bean
    BeanController: {typeBean: $i}
    Rigidbody2D: {bodyType: Kinematic}
    CircleCollider2D: {radius: 0.3}
)");
    Step();
    box = Find<BoxController>("Box");
    // Hooked up after the first step, while both beans are still at x 3, outside the box, so no
    // event is missed.
    box->OnAddBeans.Add([this](Ref<BeanController> bean) { added.push_back(bean->typeBean); });
    box->OnRemoveBeans.Add([this](Ref<BeanController> bean) { removed.push_back(bean->typeBean); });
  }

  // Hides the base's Load to fill in the $destroy mark, whose eight characters are replaced by the
  // flag. The text must contain that mark, as replacing at a position not found throws.
  void Load(std::string text) {
    AddSprite("Bean");
    const auto at = text.find("$destroy");
    SceneTest::Load(text.replace(at, 8, destroy ? "true" : "false"));
  }

  void Put(int type, Vec2 where) {
    Find("Bean" + std::to_string(type))->SetPosition(where);
    // Time for physics to notice that the bean has entered or left the trigger.
    Pass(0.1f);
  }

  // Read while the scene is loaded, so a derived fixture must set it before calling this SetUp.
  bool destroy = false;
  Ref<BoxController> box;
  std::vector<int> added, removed;
};

TEST_F(Beans, ABoxHearsOnlyBeansOfItsOwnTypeComeAndGo) {
  Put(0, {0, -1});
  Put(0, {3, 0});
  EXPECT_THAT(added, ::testing::IsEmpty());
  EXPECT_THAT(removed, ::testing::IsEmpty());

  Put(1, {0, -1});
  EXPECT_THAT(added, ::testing::ElementsAre(1));
  EXPECT_EQ(Find("Bean1")->Position2D(), Vec2(0, -1)) << "a box that keeps them leaves them be";
  Put(1, {3, 0});
  EXPECT_THAT(removed, ::testing::ElementsAre(1));
}

class BeansPulledIn : public Beans {
 protected:
  void SetUp() override {
    destroy = true;
    Beans::SetUp();
  }
};

TEST_F(BeansPulledIn, ABoxThatDestroysPullsItsBeanInBehindItAndOutAgain) {
  Put(0, {0.5f, -1});
  // Of the wrong type, so it stays where it was put even though it is inside the trigger.
  EXPECT_EQ(Find("Bean0")->Position2D(), Vec2(0.5f, -1));
  Put(1, {0.5f, -1});
  // Drawn at order 1 while it is pulled in, and back at 5 once it has left the box.
  EXPECT_EQ(Find<BeanController>("Bean1")->spriteRenderer->sortingOrder, 1);
  Pass(0.5f);
  // The box is at y -1 and its trigger ends at -0.5. A bean of radius 0.3 at y 0 reaches down only
  // to -0.3, so it is outside, and the box reports it as removed.
  EXPECT_LT(Distance(Find("Bean1")->Position2D(), Vec2(0, 0)), 1e-4) << "one above the box";
  EXPECT_THAT(removed, ::testing::ElementsAre(1)) << "which is out of its trigger";
  EXPECT_EQ(Find<BeanController>("Bean1")->spriteRenderer->sortingOrder, 5);
}

// A sandal on a rail whose middle is at x = 0, and a border at x = `border`.
class Sandal : public test::SceneTest {
 protected:
  void Build(float border) {
    // The doubled braces are literal ones for fmt; only the border's x is filled in. The rail
    // stands at the origin, so the sandal's local and world positions are the same.
    Load(fmt::format(R"(
using: WqScripts
objects:
  Camera: {{z: -10, Camera: {{}}}}
  Border: {{position: [{}, 0], BoxCollider2D: {{isTrigger: true, size: [1, 20]}}}}
  Rail:
    children:
      Sandal:
        position: [-2, 1]
        Rigidbody2D: {{bodyType: Kinematic}}
        BoxCollider2D: {{size: [0.6, 0.6]}}
        SandalController: {{colliderBorder: /Border, restrictWithinRect: true, rect: [-4, -4, 8, 8],
                           centerSnapDistance: 0.5}}
)",
                     border));
    Step();
    sandal = Find<SandalController>("Rail/Sandal");
  }

  static Vec2 Pixel(Vec2 world) { return Camera::Main()->WorldToScreen(world); }

  void DragTo(Vec2 world) {
    MoveScreen(Pixel(world));
    Pass(0.1f);
  }

  Ref<SandalController> sandal;
};

TEST_F(Sandal, AtTheBorderOffCentreItOnlyGoesUpAndBackItIsFreeAgain) {
  Build(2);
  PressScreen(Pixel({-2, 1}));
  // The border spans x 1.5 to 2.5, so the sandal is now on it, and 2 from the middle is well
  // beyond the snap distance of 0.5.
  DragTo({2, 1});
  ASSERT_TRUE(sandal->restrictX);
  // The lower edge moves up from -4 to the height at which the sandal met the border, which is
  // what keeps it from going down.
  EXPECT_NEAR(sandal->rect.y, 1, 1e-3);
  EXPECT_NEAR(sandal->rect.height, 6, 1e-3) << "up to world y 7";
  EXPECT_NEAR(sandal->rect.x, -4, 1e-6);
  EXPECT_NEAR(sandal->rect.width, 8, 1e-6);

  DragTo({0, -2});
  EXPECT_NEAR(sandal->object()->Position().x, 2, 1e-3) << "x is held";
  EXPECT_NEAR(sandal->object()->Position().y, 1, 1e-3) << "and it may not go down";
  DragTo({0, 3});
  EXPECT_NEAR(sandal->object()->Position().y, 3, 1e-3);

  Release();
  // Away from the border the sandal gets back the lower edge and height it was loaded with.
  sandal->object()->SetPosition(Vec3(-2, 3, 0));
  Pass(0.1f);
  EXPECT_FALSE(sandal->restrictX);
  EXPECT_EQ(sandal->rect.y, -4);
  EXPECT_EQ(sandal->rect.height, 8);
}

TEST_F(Sandal, NearTheMiddleItKeepsItsRectAndOnlyLosesSideways) {
  Build(0);
  // On the border again, but 0.3 from the middle is within the snap distance of 0.5, so the rect
  // is left alone.
  sandal->object()->SetLocalPosition(Vec2(0.3f, 1));
  Pass(0.1f);
  EXPECT_TRUE(sandal->restrictX);
  EXPECT_EQ(sandal->rect.y, -4);
  EXPECT_EQ(sandal->rect.height, 8);
}

}  // namespace
}  // namespace kk::WqScripts
