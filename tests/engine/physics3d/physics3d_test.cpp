/*
 * Runs the 3D physics on small scenes and checks where bodies end up, which callbacks they hear
 * and how bad values are reported. Scene tests add their objects to a shared camera and table,
 * then usually let time pass and read positions or a listener's log. Bad values met while stepping
 * are counted as faults and collected with TakeFaults, while a bad argument to a direct call
 * throws Error at once.
 */
#include <cmath>

#include "engine/physics3d/contact.h"
#include "engine/physics3d/queries.h"
#include "engine/pointer/pointer.h"
#include "engine/render/camera.h"
#include "support/scene_test.h"

namespace kk {
namespace {

using testing::ElementsAre;

// Logs callbacks in the order they arrive, so a test can compare the whole sequence. Each hit
// overwrites velocity, which therefore holds the last one.
struct Probe : Component, ContactListener3D {
  void OnTriggerEnter(Ref<Collider3D> other) override {
    heard.push_back("enter " + other->object()->name);
  }
  void OnTriggerExit(Ref<Collider3D> other) override {
    heard.push_back("exit " + other->object()->name);
  }
  void OnCollisionEnter(const Collision3D& collision) override {
    heard.push_back("hit " + collision.object->name);
    velocity = collision.relativeVelocity;
  }

  std::vector<std::string> heard;
  Vec3 velocity;
};

class Physics3DTest : public test::SceneTest {
 protected:
  // The top of the table is at y = 0.
  void LoadObjects(const std::string& objects) {
    // The texts are simply joined, so objects has to start with a newline and indent its entries
    // by two spaces to land in the same mapping.
    Load(R"(
objects:
  Camera: {position: [0, 1, -10], Camera: {orthographic: false}}
  Table: {position: [0, -1, 0], layer: Plane, BoxCollider3D: {size: [60, 2, 60]}})" +
         objects);
  }
};

constexpr const char* kDominoes = R"(
  Domino$i: {each: 0..9, position: [$i, 0, 0], Rigidbody3D: {}, Pointer: {}, BoxCollider3D: {size: [0.3, 2, 1], center: [0, 1, 0]}})";

TEST_F(Physics3DTest, TenDominoesStandUntilATapTopplesThemAll) {
  LoadObjects(kDominoes);
  Find<Pointer>("Domino0")->press.Add([] {
    Find<Rigidbody3D>("Domino0")->AddForceAtPosition({60, 0, 0}, {0, 1.8f, 0});
  });
  const auto last = Find("Domino9")->Add<Probe>();
  Pass(5);
  EXPECT_LT(Distance(Find("Domino9")->Position(), {9, 0, 0}), 0.01f);

  PressScreen(Vec2(Camera::Main()->WorldToScreen(Vec3(0, 1, 0))));
  Pass(6);
  // An up axis with y below 0.5 leans more than 60 degrees from upright.
  for (const auto domino : FindAll<Rigidbody3D>()) EXPECT_LT(domino->object()->Up().y, 0.5f);
  EXPECT_THAT(last->heard, testing::Contains("hit Domino8"));
}

TEST(Physics3D, TheSameInputGivesTheSameRun) {
  const auto run = [] {
    // Each run has a World of its own, so nothing carries over. The dice start between 2 and 18.5
    // high, and the final positions are compared exactly.
    World world;
    Object::Create("Table")->Add<BoxCollider3D>()->size = {20, 1, 20};
    for (int i = 0; i < 12; ++i) {
      const auto die = Object::Create("Die");
      die->SetPosition(Vec3(0.1f * i, 2 + 1.5f * i, 0.05f * i));
      die->Add<Rigidbody3D>();
      die->Add<BoxCollider3D>();
    }
    for (int frame = 0; frame < 240; ++frame) world.Step(test::kFrame);
    std::vector<Vec3> positions;
    for (const auto die : FindAll<Rigidbody3D>()) positions.push_back(die->object()->Position());
    return positions;
  };
  EXPECT_EQ(run(), run());
}

TEST_F(Physics3DTest, AThrownBallPassesATriggerAndBouncesOffAWall) {
  LoadObjects(R"(
  Ball: {position: [0, 3, 0], Rigidbody3D: {useGravity: false}, SphereCollider3D: {bounciness: 1}}
  Goal: {position: [0, 3, 4], BoxCollider3D: {isTrigger: true}}
  Wall: {position: [0, 3, 10], BoxCollider3D: {size: [4, 4, 0.1]}})");
  const auto probe = Find("Ball")->Add<Probe>();
  Find<Rigidbody3D>("Ball")->AddForce({0, 0, 1500});
  Pass(0.5f);
  // At speed 30 the ball needs about a third of a second to reach the wall. It returns at half
  // speed, so it is still beyond the goal when time is up and logs no second enter.
  EXPECT_THAT(probe->heard, ElementsAre("enter Goal", "exit Goal", "hit Wall"));
  // The wall stands still and the ball moves at +30, so the relative velocity is the other
  // object's minus the listener's own.
  EXPECT_NEAR(probe->velocity.z, -30, 0.1);
  EXPECT_NEAR(Find<Rigidbody3D>("Ball")->Velocity().z, -15, 1);
}

TEST_F(Physics3DTest, AKinematicBodyStaysWhereItIsPutAndThenFalls) {
  LoadObjects("\n  Box: {position: [0, 0.5, 0], Rigidbody3D: {}, BoxCollider3D: {}}");
  const auto box = Find("Box");
  Pass(3);
  box->Get<Rigidbody3D>()->isKinematic = box->Get<Collider3D>()->isTrigger = true;
  box->SetPosition(Vec3(2, 3, 1));
  Pass(1);
  EXPECT_EQ(box->Position(), Vec3(2, 3, 1));
  box->Get<Rigidbody3D>()->isKinematic = box->Get<Collider3D>()->isTrigger = false;
  Pass(2);
  EXPECT_LT(Distance(box->Position(), {2, 0.5f, 1}), 0.05f);

  box->Get<BoxCollider3D>()->size.x = NAN;
  Step(2);
  EXPECT_GT(TakeFaults(), 0);
}

TEST_F(Physics3DTest, ADriveCarriesABodyUntilItIsDestroyed) {
  LoadObjects(R"(
  Box: {position: [0, 0.5, 0], Rigidbody3D: {}, BoxCollider3D: {}}
  Hand: {position: [0, 1, 0], Rigidbody3D: {isKinematic: true}, DriveJoint3D: {connectedBody: /Box}})");
  Step(2);
  Find("Hand")->SetPosition(Vec3(1, 3, 0));
  Pass(3);
  // The hand began 0.5 above the box and the drive keeps that offset, so a hand at y = 3 holds the
  // box at 2.5.
  EXPECT_LT(Distance(Find("Box")->Position(), {1, 2.5f, 0}), 0.05f);
  Destroy(Find("Hand"));
  Pass(2);
  EXPECT_NEAR(Find("Box")->Position().y, 0.5, 0.05);
}

TEST_F(Physics3DTest, RaysHitNearestFirstAndByLayer) {
  LoadObjects(R"(
  Ball: {position: [0, 2, 0], scale: 2, SphereCollider3D: {}}
  Diamond: {position: [0, 6, 0], rotation: 45, BoxCollider3D: {}})");
  std::vector<float> heights;
  for (const auto& hit : physics3d::RaycastAll({0, 9, 0}, {0, -2, 0}))
    heights.push_back(hit.point.y);
  // The tilted unit cube reaches up to 6 + 0.707, the ball of radius 0.5 at scale 2 to 3, and the
  // table to 0. The direction has length 2, which must not disturb the points.
  EXPECT_THAT(heights, testing::Pointwise(testing::FloatNear(1e-3f), {6.707f, 3.f, 0.f}));
  EXPECT_EQ(physics3d::Raycast({0, 9, 0}, {0, -1, 0}, LayerMask::Of("Plane")).distance, 9);
  EXPECT_FALSE(physics3d::Raycast({0, 9, 0}, {0, 1, 0}));
}

TEST_F(Physics3DTest, BadInputIsHandledOrIsAFault) {
  using Spoil = std::function<void(Rigidbody3D&, BoxCollider3D&)>;
  // Loads a fresh scene for each case, so one spoiled value can't affect the next, and steps it
  // first so that the change meets bodies already being simulated.
  const auto faultsAfter = [&](const Spoil& spoil) {
    LoadObjects(R"(
  Bad: {position: [0, 0.5, 0], Rigidbody3D: {}, BoxCollider3D: {}}
  Hand: {position: [0, 1, 0], Rigidbody3D: {isKinematic: true}, DriveJoint3D: {connectedBody: /Bad}})");
    Step(3);
    spoil(*Find<Rigidbody3D>("Bad"), *Find<BoxCollider3D>("Bad"));
    Pass(0.2f);
    return TakeFaults();
  };
  // Zero, flat or negative sizes and a joint tied to its own body have to pass without a fault.
  const Spoil degenerate[] = {
      [](Rigidbody3D&, BoxCollider3D& box) { box.size = Vec3(0); },
      [](Rigidbody3D&, BoxCollider3D& box) {
        box.size = {1, 0, 1};
      },
      [](Rigidbody3D&, BoxCollider3D& box) {
        box.size = {-1, 1, 1};
      },
      [](Rigidbody3D& body, BoxCollider3D&) { body.object()->SetLocalScale(0); },
      [](Rigidbody3D&, BoxCollider3D&) {
        Find<DriveJoint3D>("Hand")->connectedBody = Find<Rigidbody3D>("Hand");
      },
  };
  for (const Spoil& spoil : degenerate) EXPECT_EQ(faultsAfter(spoil), 0);
  const Spoil wild[] = {
      [](Rigidbody3D&, BoxCollider3D& box) { box.center.y = NAN; },
      [](Rigidbody3D&, BoxCollider3D& box) { box.friction = -1; },
      [](Rigidbody3D&, BoxCollider3D& box) { box.bounciness = 5; },
      [](Rigidbody3D& body, BoxCollider3D&) { body.mass = 0; },
      [](Rigidbody3D& body, BoxCollider3D&) { body.drag = NAN; },
      [](Rigidbody3D& body, BoxCollider3D&) { body.object()->SetLocalScale(1e30f); },
      [](Rigidbody3D& body, BoxCollider3D&) { body.object()->SetPosition(Vec3(1e30f)); },
      [](Rigidbody3D&, BoxCollider3D&) { Find<DriveJoint3D>("Hand")->spring = NAN; },
      [](Rigidbody3D& body, BoxCollider3D&) {
        body.object()->Add<Physics3DSettings>()->gravity = Vec3(NAN);
      },
  };
  for (const Spoil& spoil : wild) EXPECT_GT(faultsAfter(spoil), 0);
  // Uses the scene left by the last wild case. Infinite or NaN arguments throw to the caller,
  // whereas the zero direction below is simply a miss.
  EXPECT_THROW(Find<Rigidbody3D>("Bad")->AddForce({INFINITY, 0, 0}), Error);
  EXPECT_THROW(physics3d::Raycast({0, NAN, 0}, {0, -1, 0}), Error);
  EXPECT_FALSE(physics3d::Raycast({0, 9, 0}, {0, 0, 0}));
}

struct Reactor : Component, ContactListener3D {
  void OnCollisionEnter(const Collision3D&) override {
    ++reactions;
    react();
  }
  // Static because a reaction may destroy the ball together with this component, and the test
  // still reads the count afterwards.
  static inline int reactions = 0;
  std::function<void()> react;
};

TEST_F(Physics3DTest, ContactCallbacksMayChangeAnything) {
  AddDocument("scene", "Empty", "objects: {}");
  const std::function<void()> reactions[] = {
      [] { DestroyNow(FindObject("Ball")); },
      [] { DestroyNow(&*Find<Collider3D>("Ball")); },
      [] { DestroyNow(FindObject("Table")); },
      [] { Find<Rigidbody3D>("Ball")->isKinematic = true; },
      [] { Find("Ball")->SetActive(false); },
      [] { Find("Ball")->SetPosition(Vec3(0, 5, 0)); },
      [] { scenes::Load("Empty"); },
  };
  // Each reaction runs inside the contact callback and removes or alters something the contact
  // involves; the rest of the pass then has to cope with it.
  for (const auto& react : reactions) {
    LoadObjects("\n  Ball: {position: [0, 2, 0], Rigidbody3D: {}, SphereCollider3D: {}}");
    Find("Ball")->Add<Reactor>()->react = react;
    Reactor::reactions = 0;
    Pass(1.5f);
    EXPECT_GT(Reactor::reactions, 0);
  }
}

}  // namespace
}  // namespace kk
