/*
 * Presses, moves and releases a simulated pointer over small scenes and checks which object is
 * picked and which events it hears. The fixture subscribes to the listeners it finds after loading
 * and logs their events in one list, so the order across objects can be compared. The main camera
 * turns world positions into screen points.
 */
#include "engine/pointer/pointer.h"

#include "engine/physics2d/collider.h"
#include "engine/render/camera.h"
#include "support/scene_test.h"

namespace kk {
namespace {

using testing::ElementsAre;

class PointerTest : public test::SceneTest {
 protected:
  void LoadObjects(const std::string& objects) {
    AddSprite("Tile", {2, 2});
    Load("objects:\n  Camera: {z: -10, Camera: {}}" + objects);
    for (const auto listener : FindAll<Pointer>()) {
      const std::string name = listener->object()->name;
      listener->press.Add([=, this] { heard.push_back(name + " press"); });
      listener->drag.Add([=, this] { heard.push_back(name + " drag"); });
      listener->click.Add([=, this] { heard.push_back(name + " click"); });
      listener->release.Add([=, this] { heard.push_back(name + " release"); });
    }
  }

  static Vec2 OnScreen(Vec2 world) { return Camera::Main()->WorldToScreen(world); }
  static std::string Picked(Vec2 world) {
    const Ref<Object> object = pointer::Pick(OnScreen(world));
    return object ? object->name : "nothing";
  }

  std::vector<std::string> heard;
};

TEST_F(PointerTest, AClickNeedsTheReleaseOverThePressedObject) {
  LoadObjects(R"(
  A: {BoxCollider2D: {}, Pointer: {}}
  B: {position: [2, 0], BoxCollider2D: {}, Pointer: {}})");
  PressScreen(OnScreen({0, 0}));
  Release();
  PressScreen(OnScreen({0, 0}));
  MoveScreen(OnScreen({2, 0}));
  Release();
  // A click comes before its release. In the second round the drag and release still go to A
  // although the pointer is over B, and no click follows.
  EXPECT_THAT(heard,
              ElementsAre("A press", "A click", "A release", "A press", "A drag", "A release"));
}

TEST_F(PointerTest, TheHolderKeepsThePointerWhenSwitchedOffAndLosesItWhenDestroyed) {
  LoadObjects("\n  A: {BoxCollider2D: {}, Pointer: {}}");
  PressScreen(OnScreen({0, 0}));
  Find<Collider2D>("A")->SetEnabled(false);
  Find<Pointer>("A")->SetEnabled(false);
  // A step with the pointer held gives a drag even without movement, and A receives it although
  // its collider and listener are off.
  Step();
  Release();
  Find<Collider2D>("A")->SetEnabled(true);
  PressScreen(OnScreen({0, 0}));
  DestroyNow(Find("A"));
  Step();
  Release();
  EXPECT_THAT(heard, ElementsAre("A press", "A drag", "A release", "A press"));
}

TEST_F(PointerTest, PicksByOrderThenDepthAndOnlyWhatListens) {
  LoadObjects(R"(
  High: {sprite: Tile, order: 2, z: 1, PolygonCollider2D: {}, Pointer: {}}
  Near: {sprite: Tile, z: -1, BoxCollider2D: {}, Pointer: {}}
  Far: {sprite: Tile, CircleCollider2D: {}, Pointer: {}}
  Zone: {sprite: Tile, order: 9, BoxCollider2D: {}}
  Ghost: {sprite: Tile, order: 9, layer: IgnorePointer, BoxCollider2D: {}, Pointer: {}}
  Frozen: {sprite: Tile, order: 9, Rigidbody2D: {simulated: false}, BoxCollider2D: {}, Pointer: {}})");
  // Switching each winner off uncovers the next. The objects of order 9 must neither be picked nor
  // block: one has no listener, one is on the IgnorePointer layer and one is not simulated.
  for (const char* name : {"High", "Near", "Far"}) {
    EXPECT_EQ(Picked({0, 0.9f}), name);
    Find(name)->SetActive(false);
  }
  EXPECT_EQ(Picked({0, 0}), "nothing");
}

TEST_F(PointerTest, PaddingBeatsWhatLiesBelowButNotANearerNeighbour) {
  LoadObjects(R"(
  Board: {BoxCollider2D: {size: 5}, Pointer: {}}
  Left: {position: [-0.2, 0], CircleCollider2D: {radius: 0.1, padding: 0.5}, Pointer: {}}
  Right: {position: [0.2, 0], CircleCollider2D: {radius: 0.1, padding: 0.5}, Pointer: {}})");
  // Both circles reach 0.1 + 0.5 = 0.6 from their centres. At -0.05 both apply and Left is nearer,
  // 0.15 against 0.25. At 0.7 Right is 0.5 away and beats the board; at 0.9 it is 0.7 away, out of
  // reach.
  EXPECT_EQ(Picked({-0.05f, 0}), "Left");
  EXPECT_EQ(Picked({0.7f, 0}), "Right");
  EXPECT_EQ(Picked({0.9f, 0}), "Board");
}

TEST_F(PointerTest, ReachesBodiesThroughTheirChildrenAndSolidsInPerspective) {
  LoadObjects(R"(
  Cup: {Rigidbody2D: {}, Pointer: {}, children: {Handle: {position: [0, 3], BoxCollider2D: {}}}}
  Crate: {z: 2, BoxCollider3D: {size: 2}, Pointer: {}}
  Ball: {SphereCollider3D: {}, Pointer: {}})");
  Camera::Main()->orthographic = false;
  EXPECT_EQ(Picked({0, 3}), "Cup");
  EXPECT_EQ(Picked({0, 0}), "Ball");
  // Seen from z = -10, the ray through x = 0.8 at z = 0 misses the ball and meets the crate's
  // front face, z = 1, at x = 0.88, within its half width of 1.
  EXPECT_EQ(Picked({0.8f, 0}), "Crate");
}

}  // namespace
}  // namespace kk
