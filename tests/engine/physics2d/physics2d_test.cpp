/*
 * Checks 2D physics from the outside: contacts, forces, joints, queries, interpolation, bad input
 * and repeatability. Most tests load a small YAML scene above a common floor, let time pass and
 * compare positions or the messages gathered by a Probe. Physics moves in fixed steps that are
 * independent of the frames, so counts of steps and contacts follow from the time passed. The last
 * test builds its worlds in code, because it needs several with chosen seeds.
 */
#include <cmath>

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics2d/contact.h"
#include "engine/physics2d/joint.h"
#include "engine/physics2d/queries.h"
#include "engine/pointer/pointer.h"
#include "engine/render/camera.h"
#include "support/scene_test.h"

namespace kk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Compares by distance, so the tolerance is a radius around the point and not a limit for each
// axis.
MATCHER_P3(IsAt, x, y, tolerance, "") {
  *result_listener << "is " << arg.x << ", " << arg.y;
  return Distance(arg, Vec2(x, y)) <= tolerance;
}

// Writes down what its object is told about contacts. Beginnings and ends become text with the
// other object's name, while stays of both kinds are only counted. A test can set react to
// interfere from inside a callback.
struct Probe : Component, ContactListener2D {
  void OnTriggerEnter(Ref<Collider2D> other) override { Hear("enter ", other); }
  void OnTriggerStay(Ref<Collider2D>) override { ++stays; }
  void OnTriggerExit(Ref<Collider2D> other) override { Hear("exit ", other); }
  void OnCollisionEnter(const Collision2D& collision) override {
    // Kept before Hear, since react may destroy this object.
    hit = collision;
    Hear("hit ", collision.collider);
  }
  void OnCollisionStay(const Collision2D&) override { ++stays; }
  void OnCollisionExit(const Collision2D& collision) override { Hear("part ", collision.collider); }

  void Hear(const char* what, Ref<Collider2D> other) {
    // Recorded before react runs, so the message is there whatever react does to the scene.
    heard.push_back(what + other->object()->name);
    if (react) react();
  }

  std::vector<std::string> heard;
  int stays = 0;
  Collision2D hit;
  std::function<void()> react;
};

class Physics2DTest : public test::SceneTest {
 protected:
  // The top of the floor is at y = 0.
  void LoadObjects(const std::string& objects) {
    // The given text is appended to this YAML, so it has to start on a new line and be indented by
    // two spaces like Camera and Floor.
    Load(R"(
objects:
  Camera: {z: -10, Camera: {}}
  Floor: {position: [0, -1], BoxCollider2D: {size: [40, 2]}})" +
         objects);
  }
  static Ref<Rigidbody2D> Body(std::string_view path) { return Find<Rigidbody2D>(path); }
  static Vec2 OnScreen(Vec2 world) { return Camera::Main()->WorldToScreen(world); }
};

TEST_F(Physics2DTest, ADraggedKinematicTriggerMeetsAStaticCollider) {
  // Zone lies exactly where Socket does, but its layer ignores that of Pin. If the rule failed,
  // "enter Zone" would be heard too.
  LoadObjects(R"(
  Socket: {position: [2, 3], BoxCollider2D: {}}
  Zone: {position: [2, 3], BoxCollider2D: {isTrigger: true}, layer: Decor}
  Rules: {Physics2DSettings: {ignore: [[Decor, Plug]]}}
  Plug:
    position: [-2, 3]
    Rigidbody2D: {bodyType: Kinematic}
    Pointer: {}
    children: {Pin: {layer: Plug, CircleCollider2D: {isTrigger: true}}})");
  // Pin has the collider and its parent Plug the body, and both should hear of the contact.
  const auto plug = Find("Plug")->Add<Probe>(), pin = Find("Pin")->Add<Probe>();
  const auto socket = Find("Socket")->Add<Probe>();
  // The drag moves the transform and not the body, so physics has to pick the new place up by
  // itself.
  Find<Pointer>("Plug")->drag.Add([] { Find("Plug")->SetPosition(PointerWorldPosition()); });

  PressScreen(OnScreen({-2, 3}));
  MoveScreen(OnScreen({1.5f, 3}));
  Pass(0.2f);
  EXPECT_TRUE(Find<Collider2D>("Pin")->IsTouching(Find<Collider2D>("Socket")));
  // 0.2 seconds are 10 steps of 0.02: the first enters and about 9 stay.
  EXPECT_NEAR(plug->stays, 9, 1);
  MoveScreen(OnScreen({0, 3}));
  Pass(0.1f);
  EXPECT_THAT(plug->heard, ElementsAre("enter Socket", "exit Socket"));
  EXPECT_EQ(pin->heard, plug->heard);
  // Socket hears the name of the collider's object, Pin, and not that of the body, Plug.
  EXPECT_THAT(socket->heard, ElementsAre("enter Pin", "exit Pin"));
}

TEST_F(Physics2DTest, ASixCupPyramidStaysStillForAMinute) {
  // Each cup is a hollow, concave outline standing upside down, with walls that are 0.08 wide at
  // the rim. The rows start 1.42 apart for a height of 1.4, so the cups first have to settle.
  // Numbering starts at 0, which makes Cup5 the top one.
  LoadObjects(R"(
  Cup$index:
    each: [{x: -1.1, y: 0}, {x: 0, y: 0}, {x: 1.1, y: 0}, {x: -0.55, y: 1.42}, {x: 0.55, y: 1.42}, {x: 0, y: 2.84}]
    position: [$x, $y]
    Rigidbody2D: {}
    PolygonCollider2D:
      points: [[-0.5, 0], [-0.42, 0], [-0.3, 1.3], [0.3, 1.3], [0.42, 0], [0.5, 0], [0.36, 1.4], [-0.36, 1.4]])");
  Pass(2);
  const Vec2 top = Body("Cup5")->Position();
  EXPECT_THAT(top, IsAt(0, 2.84, 0.03));
  Pass(60);
  // Compared exactly: after settling, a minute may not move the cup by even the smallest amount.
  EXPECT_EQ(Body("Cup5")->Position(), top);

  // Takes the floor away by its transform. Resting cups have to wake up, or they would hang in the
  // air.
  Find("Floor")->Translate({0, -3, 0});
  Pass(0.5f);
  // A free fall of 0.5 seconds covers about 1.2 units, from 2.84 to about 1.6.
  EXPECT_LT(Body("Cup5")->Position().y, 2);
}

TEST_F(Physics2DTest, ACollisionTellsWhereAndHowHard) {
  LoadObjects("\n  Ball: {position: [1, 2.5], Rigidbody2D: {}, CircleCollider2D: {}}");
  const auto probe = Find("Ball")->Add<Probe>();
  Pass(3);
  // The ball's centre falls 2 units, from 2.5 to its radius of 0.5, so it lands at the root of 2 *
  // 9.81 * 2, about 6.3. The sign is positive because the floor moves up as seen from the ball.
  EXPECT_THAT(probe->hit.relativeVelocity, IsAt(0, std::sqrt(2 * 9.81f * 2), 0.2));
  EXPECT_THAT(probe->hit.normal, IsAt(0, 1, 1e-3));
  EXPECT_THAT(probe->hit.points, ElementsAre(IsAt(1, 0, 0.05)));
  // The fall takes about 0.64 of the 3 seconds, which leaves about 118 steps of contact.
  EXPECT_GT(probe->stays, 110);  // asleep too

  Find("Ball")->SetLocalScale(2);
  Pass(1);
  // Twice the scale gives a radius of 1, so the centre has to rise to 1.
  EXPECT_THAT(Body("Ball")->Position(), IsAt(1, 1, 0.02));
  Body("Ball")->simulated = false;
  Pass(0.1f);
  // Growing did not end the contact, or there would be a second pair of messages. Taking the body
  // out of the simulation did.
  EXPECT_THAT(probe->heard, ElementsAre("hit Floor", "part Floor"));
}

TEST_F(Physics2DTest, ContactCallbacksMayChangeAnything) {
  LoadObjects(R"(
  Ball$i: {each: 1..3, position: [$i, 1], Rigidbody2D: {}, CircleCollider2D: {radius: 0.3}})");
  const auto probe = Find("Floor")->Add<Probe>();
  // The three balls land in the same step. The first message removes or changes all of them, so
  // the contacts of Ball2 and Ball3 that were already found may not be reported any more.
  probe->react = [] {
    DestroyNow(FindObject("Ball2"));
    Body("Ball1")->SetKinematic(true);
    Body("Ball1")->Stop();
    Find("Ball3")->SetActive(false);
  };
  Pass(1);
  // Ball1 parts because a kinematic body does not collide with a static floor.
  EXPECT_THAT(probe->heard, ElementsAre("hit Ball1", "part Ball1"));
}

TEST_F(Physics2DTest, AContactMayDestroyItsOwnObjectOrUnloadItsScene) {
  AddDocument("scene", "Empty", "objects: {}");
  const std::function<void()> endings[] = {[] { DestroyNow(FindObject("Ball")); },
                                           [] { scenes::Load("Empty"); }};
  for (const auto& end : endings) {
    // The spring joint is there so that the ending has a joint to take away along with the body
    // and the contact.
    LoadObjects(R"(
  Ball: {position: [0, 0.6], Rigidbody2D: {}, CircleCollider2D: {}, SpringJoint2D: {}})");
    const auto probe = Find("Ball")->Add<Probe>();
    probe->react = end;
    Pass(1);
    // The reference is empty once its object is gone, which also shows that the ending did run.
    EXPECT_FALSE(probe);
  }
}

TEST_F(Physics2DTest, ForcesMovesAndFrozenAxes) {
  LoadObjects(R"(
  Rules: {Physics2DSettings: {gravity: [0, 0]}}
  Free: {position: [0, 5], Rigidbody2D: {mass: 2, angularDrag: 0}, BoxCollider2D: {}}
  Rail: {position: [5, 5], Rigidbody2D: {freezeX: true, freezeRotation: true}, BoxCollider2D: {}}
  Paddle: {position: [-9, 5], Rigidbody2D: {bodyType: Kinematic}, BoxCollider2D: {}}
  Puck: {position: [-7.9, 5], Rigidbody2D: {}, CircleCollider2D: {}})");
  // The force acts for one step: 100 * 0.02 / 2 gives a speed of 1. It pulls 1 unit beside the
  // centre, which also makes the box turn.
  Body("Free")->AddForceAtPosition({0, 100}, {1, 5});
  // The impulse gives a mass of 1 a speed of 1 upwards, so after a second it is at 6. The push to
  // the right and the turn are frozen.
  Body("Rail")->AddForceAtPosition({1, 1}, {5, 6}, ForceMode::Impulse);
  for (int i = 1; i <= 10; ++i) {
    // A move holds for one step, so a new target is given before each. 0.05 in 0.02 seconds is a
    // speed of 2.5, which the Puck takes over when it is hit.
    Body("Paddle")->MovePosition({-9 + 0.05f * i, 5});
    world.Step(Time::kPhysicsStep);
  }
  // With the 10 steps above this makes one second in all, on which the expected places rest.
  Pass(0.8f);
  EXPECT_THAT(Body("Free")->Velocity(), IsAt(0, 1, 1e-3));
  EXPECT_NEAR(Body("Free")->Rotation(), Degrees(6), 8);  // torque 100 for a step, inertia 1/3
  EXPECT_THAT(Body("Rail")->Position(), IsAt(5, 6, 0.03));
  EXPECT_EQ(Body("Rail")->Rotation(), 0);
  EXPECT_THAT(Body("Paddle")->Position(), IsAt(-8.5, 5, 1e-3));
  EXPECT_THAT(Body("Puck")->Velocity(), IsAt(2.5, 0, 0.1));
}

TEST_F(Physics2DTest, JointsHoldAndFollowTheirFields) {
  // Claw and Bob hang from anchors, Flap is hinged to the world because it names no other body,
  // and Toy is drawn to a target.
  LoadObjects(R"(
  Bar: {position: [0, 9], Rigidbody2D: {bodyType: Kinematic}}
  Claw: {position: [0, 8], Rigidbody2D: {}, BoxCollider2D: {}, HingeJoint2D: {connectedBody: /Bar, anchor: [0, 1]}}
  Flap: {position: [9, 8], Rigidbody2D: {}, BoxCollider2D: {}, HingeJoint2D: {anchor: [-1, 0], limits: [-30, 0]}}
  Bob:
    position: [4, 8]
    Rigidbody2D: {}
    SpringJoint2D: {connectedAnchor: [4, 9], distance: 2, frequency: 5, dampingRatio: 1}
  Toy: {position: [-4, 1], Rigidbody2D: {}, BoxCollider2D: {}, TargetJoint2D: {dampingRatio: 5}})");
  Pass(1);
  // Changed while the joints are at work, to show that the fields are read again and not only at
  // the start.
  Find<HingeJoint2D>("Claw")->anchor.y = 3;
  Find<TargetJoint2D>("Toy")->target = Vec2(-6, 4);
  Pass(0.5f);
  // The Bar is at 9 and the anchor is now 3 above the Claw's centre, so the Claw hangs at 6.
  EXPECT_THAT(Body("Claw")->Position(), IsAt(0, 6, 0.02));
  EXPECT_NEAR(Body("Flap")->Rotation(), -30, 3);
  // The spring's end is at 9 and its length is 2. At a frequency of 5 the weight stretches it by
  // only about 0.01.
  EXPECT_THAT(Body("Bob")->Position(), IsAt(4, 7, 0.03));
  EXPECT_THAT(Body("Toy")->Position(), IsAt(-6, 4, 0.03));

  Find<TargetJoint2D>("Toy")->SetEnabled(false);
  // Destroying the Bar has to release the Claw as well, which then falls to the floor like the
  // Toy.
  DestroyNow(Find("Bar"));
  Pass(2);
  EXPECT_THAT(Body("Toy")->Position(), IsAt(-6, 0.5, 0.05));
  EXPECT_THAT(Body("Claw")->Position(), IsAt(0, 0.5, 0.05));
}

TEST_F(Physics2DTest, QueriesSeeTransformsAsTheyAreNow) {
  AddSprite("Plank", {4, 1});
  LoadObjects(R"(
  Plank: {sprite: Plank, position: [0, 5], PolygonCollider2D: {}, layer: Wood}
  Round: {position: [5, 5], BoxCollider2D: {size: 1, edgeRadius: 0.5}}
  Wire: {EdgeCollider2D: {points: [[8, 4], [8, 6]]}})");
  // No step follows these changes, so the queries have to take them in themselves. The 4 by 1
  // Plank now stands upright, mirrored and twice as thick: x from -1 to 1, y from 3 to 7.
  Find("Plank")->SetAngle(90);
  Find("Plank")->SetLocalScale({-1, 2, 1});

  std::vector<float> distances;
  for (const auto& hit : physics2d::RaycastAll({10, 5}, {-2, 0})) distances.push_back(hit.distance);
  // Nearest first: the Wire at 8, the Round's edge at 6 and the Plank's at 1. The direction's
  // length of 2 does not change the distances.
  EXPECT_THAT(distances, testing::Pointwise(testing::FloatNear(1e-4f), {2, 4, 9}));
  // The Plank is 9 away, out of reach for 8, and the mask passes over the nearer two.
  EXPECT_FALSE(physics2d::Raycast({10, 5}, {-1, 0}, 8, LayerMask::Of("Wood")));
  // A ray without direction still finds the collider in which it starts.
  EXPECT_EQ(physics2d::Raycast({0, 6.9f}, {0, 0}).collider, Find<Collider2D>("Plank"));
  // The corner is an arc of radius 0.5 around (5.5, 5.5). This point is 0.42 from there, and the
  // next one is 0.57.
  EXPECT_TRUE(physics2d::OverlapPoint({5.8f, 5.8f}));
  EXPECT_FALSE(physics2d::OverlapPoint({5.9f, 5.9f}));
  // Wire and Round are each 1 unit from the circle's centre.
  EXPECT_EQ(physics2d::OverlapCircleAll({7, 5}, 1.1f).size(), 2u);
  EXPECT_THAT(Find<Collider2D>("Wire")->ClosestPoint({0, 9}), IsAt(8, 6, 1e-4));

  EXPECT_THAT(physics2d::OverlapCollider(Find<Collider2D>("Round")), IsEmpty());
  // Moves the Round's left edge to 0.9, just inside the Plank's at 1.
  Find("Round")->SetPosition(Vec2(1.9f, 5));
  EXPECT_THAT(physics2d::OverlapCollider(Find<Collider2D>("Round")),
              ElementsAre(Find<Collider2D>("Plank")));
}

TEST_F(Physics2DTest, BodiesAreInterpolatedOnlyWhileTheyAreDrawn) {
  LoadObjects("\n  Dot: {Rigidbody2D: {bodyType: Kinematic}}");
  Body("Dot")->SetVelocity({6, 0});
  Step(3);
  std::vector<float> drawn;
  for (int frame = 0; frame < 12; ++frame) {
    // The callback sees the position used for drawing. After the step, the object is back at its
    // physical position.
    world.Step(test::kFrame, [&] { drawn.push_back(Find("Dot")->Position().x); });
    // Outside drawing, the position is a whole number of physics steps of 0.12 each.
    EXPECT_NEAR(std::remainder(Find("Dot")->Position().x, 6 * Time::kPhysicsStep), 0, 1e-4);
  }
  // Drawn positions advance evenly by 6 / 60 = 0.1, although a frame may contain one physics step
  // or none.
  for (size_t i = 1; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i] - drawn[i - 1], 0.1, 1e-3);
}

TEST_F(Physics2DTest, BadInputIsHandledOrIsAFault) {
  // Loads a fresh scene for each case, lets it run for three frames, spoils the body or its shape
  // and returns the faults of the next 0.2 seconds.
  const auto faultsAfter = [&](auto spoil) {
    LoadObjects(
        "\n  Bad: {position: [0, 0.5], Rigidbody2D: {}, PolygonCollider2D: {points: [[0, -1], [1, "
        "0], [0, 1]]}}");
    Step(3);
    spoil(*Body("Bad"), *Find<PolygonCollider2D>("Bad"));
    Pass(0.2f);
    return TakeFaults();
  };
  // Shapes without area, tiny scales and a far centre of mass can come up in play and are put up
  // with. From the NaN on, the values make no sense to the simulation and have to be reported.
  EXPECT_EQ(faultsAfter([](auto&, auto& shape) { shape.points = {{0, 0}, {1, 1}, {2, 2}}; }), 0);
  EXPECT_EQ(faultsAfter([](auto& body, auto&) { body.object()->SetLocalScale(0); }), 0);
  EXPECT_EQ(faultsAfter([](auto& body, auto&) { body.object()->SetLocalScale(1e-3f); }), 0);
  EXPECT_EQ(faultsAfter([](auto& body, auto&) { body.centerOfMass = Vec2(9000, 0); }), 0);
  EXPECT_GT(faultsAfter([](auto&, auto& shape) { shape.points[0].x = NAN; }), 0);
  EXPECT_GT(faultsAfter([](auto&, auto& shape) { shape.friction = -1; }), 0);
  EXPECT_GT(faultsAfter([](auto& body, auto&) { body.mass = 0; }), 0);
  EXPECT_GT(faultsAfter([](auto& body, auto&) { body.object()->SetLocalScale(1e30f); }), 0);
  EXPECT_GT(faultsAfter([](auto& body, auto&) { body.object()->SetPosition(Vec2(1e30f)); }), 0);
  EXPECT_GT(faultsAfter([](Rigidbody2D& body, auto&) {
              body.object()->Add<HingeJoint2D>()->connectedBody = &body;
            }),
            0);
  // A setter can check its argument at once, so it throws; the fields above are only noticed in a
  // later step.
  EXPECT_THROW(Body("Bad")->SetVelocity({NAN, 0}), Error);
}

TEST(Physics2D, TheSameSeedAndInputGiveTheSameRun) {
  // Returns where the beans end up. With stir set to false the spoon is held but not moved.
  const auto run = [](uint64_t seed, bool stir = true) {
    World world(seed);
    Generator generator = NewGenerator();
    Object::Create("Camera")->Add<Camera>()->object()->SetPosition(Vec3(0, 5, -10));
    Object::Create("Bowl")->Add<EdgeCollider2D>()->points = {{-4, 9}, {-1, 0}, {1, 0}, {4, 9}};
    for (int i = 0; i < 30; ++i) {
      const auto bean = Object::Create("Bean");
      bean->SetPosition(Vec2(generator.Range(-1.f, 1.f), 1 + i));
      bean->Add<Rigidbody2D>();
      bean->Add<BoxCollider2D>()->size = Vec2(0.7f, 0.4f);
    }
    // A spoon that the pointer stirs through the beans.
    const auto spoon = Object::Create("Spoon");
    spoon->SetPosition(Vec2(0, 3));
    spoon->Add<Rigidbody2D>()->SetKinematic(true);
    spoon->Add<BoxCollider2D>()->size = Vec2(0.3f, 2);
    spoon->Add<Pointer>()->drag.Add(
        [] { FindObject("Spoon")->SetPosition(PointerWorldPosition()); });
    // The press has to land on the spoon itself, or the drag would not begin.
    const Vec2 grip = Camera::Main()->WorldToScreen(Vec2(0, 3));
    input::PostMove(grip);
    input::PostButton(true);
    for (int frame = 0; frame < 300; ++frame) {
      // The beans get 60 frames to fall before the stirring and about as many to settle after it.
      if (stir && frame > 60 && frame < 240) {
        input::PostMove(grip +
                        Vec2(generator.Range(-200.f, 200.f), generator.Range(-100.f, 100.f)));
      }
      world.Step(test::kFrame);
    }
    std::vector<Vec2> beans;
    for (const auto body : FindAll<Rigidbody2D>()) {
      // The spoon follows the pointer and not the simulation alone, so only the beans are
      // compared.
      if (body != spoon->Get<Rigidbody2D>()) beans.push_back(body->Position());
    }
    return beans;
  };
  // Compared exactly, since the smallest difference would grow with each collision.
  EXPECT_EQ(run(7), run(7));
  // Without these two the test would also pass if neither input nor seed had an effect.
  EXPECT_NE(run(7), run(7, false));
  EXPECT_NE(run(7), run(8));
}

}  // namespace
}  // namespace kk
