/*
 * Runs components that act on time, distance, collisions or movement and checks which events they
 * raise. Each test stages objects whose events write letters to the Probe, lets frames or seconds
 * pass, and compares the letters in the order they came. A missing letter is as telling as a
 * present one: several objects are there only to show that they stay silent.
 */
#include "scene.h"
#include "toolkit/area_distributor.h"
#include "toolkit/conveyer_belt.h"
#include "toolkit/delayed_actions.h"
#include "toolkit/distance_check.h"
#include "toolkit/play_sound.h"

namespace kk {
namespace {

using namespace testing;
using SceneEventTest = ToolkitTest;

TEST_F(SceneEventTest, DelayedActionsFireOnTimeUnlessDeactivated) {
  Stage(R"(
  Now: {QxDelayedAction: {delay: 0, action: /Probe/Probe.Note(0)}}
  Random: {QxRandomAction: {actions: [/Probe/Probe.Note(r)]}}
  Later: {QxDelayedAction: {action: /Probe/Probe.Note(L)}}
  Group:
    QxDelayedActionGroup:
      delayedActions:
        - {delay: 0.5, actions: [/Probe/Probe.Note(x), /Probe/Probe.Note(y)]}
        - {actions: /Probe/Probe.Note(1)})");
  // A delay of 0 and the random action fire while the scene loads; the group's entry without a
  // delay needs one more frame.
  EXPECT_EQ(TakeNotes(), "0r");
  Step();
  EXPECT_EQ(TakeNotes(), "1");
  auto& pending = Find<QxDelayedActionGroup>("Group")->delayedActions.at(0);
  // The handler is added while the entry is already waiting and must still be called.
  pending.actions.at(1).Add([&] { Find<Probe>("Probe")->Note("z"); });
  Pass(0.6f);
  EXPECT_EQ(TakeNotes(), "xyz");

  // Deactivating drops the pending wait and activating starts a new one. InvokeAction adds a
  // second wait 0.3 s later without replacing it. After another 0.6 s, 1.5 s have passed since the
  // start, so the dropped wait would have been noted by now.
  Find("Later")->SetActive(false);
  Find("Later")->SetActive(true);
  Pass(0.3f);
  Find<QxDelayedAction>("Later")->InvokeAction();
  Pass(0.6f);
  EXPECT_EQ(TakeNotes(), "");
  Pass(0.5f);
  EXPECT_EQ(TakeNotes(), "LL");
}

TEST_F(SceneEventTest, Sounds) {
  Stage(R"(
  Delayed: {PlaySound: {playOnEnable: true, delay: 0.5, clips: a}}
  Muted: {PlaySound: {playOnEnable: true, delay: 0.5, clips: [b, c]}}
  Once: {AudioSource: {clip: b}, PlaySoundNoDup: {asrc: .}})");
  // Disabled before its 0.5 s are over, so neither b nor c may sound.
  Find<PlaySound>("Muted")->SetEnabled(false);
  Find<PlaySoundNoDup>("Once")->Play();
  Pass(0.4f);
  // A second Play after 0.4 s must not add another b.
  Find<PlaySoundNoDup>("Once")->Play();
  EXPECT_EQ(TakeSounds(), "b");
  Pass(0.2f);
  EXPECT_EQ(TakeSounds(), "a");

  Find<PlaySound>("Delayed")->Play(1);
  // The fault appears only once the delay has run out, so the test waits before it counts.
  Pass(0.6f);
  EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(SceneEventTest, DistanceFlags) {
  // The three letters stand for the distances 0.5, 1 and 2 against a limit of 1. With both flags
  // off the check is strictly nearer, hence TFF.
  const struct {
    bool greater, equal;
    const char* nearOnFar;
  } kCases[] = {
      {true, true, "FTT"}, {true, false, "FFT"}, {false, true, "FTF"}, {false, false, "TFF"}};
  Stage(R"(
  Parent:
    at: [5, 5]
    children:
      Dot: {CheckDistanceAction: {checkOnEnable: false, actionTrue: /Probe/Probe.Note(T),
                                  actionFalse: /Probe/Probe.Note(F)}})");
  const auto check = Find<CheckDistanceAction>("Dot");
  for (const auto& c : kCases) {
    check->checksGreater = c.greater;
    check->checksEqual = c.equal;
    for (const float y : {0.5f, 1.f, 2.f}) {
      // The parent is at (5, 5), so these distances hold only if the local position is measured.
      check->object()->SetLocalPosition(Vec2(0, y));
      check->Check();
    }
    EXPECT_EQ(TakeNotes(), c.nearOnFar);
  }
}

TEST_F(SceneEventTest, AutoDestroyByPlaceOrTime) {
  Stage(R"(
  Outside: {at: [-7.5, 0], AutoDestroy: {}}
  Inside: {AutoDestroy: {}}
  Exempt: {at: [0, 50], AutoDestroy: {lifeTime: 0, destroyY: 0}})");
  // Outside goes early because of its place. Inside goes between 0.9 and 1.1 s because of its age.
  // Zeros switch both limits off for Exempt.
  Pass(0.9f);
  EXPECT_FALSE(FindObject("Outside"));
  EXPECT_TRUE(FindObject("Inside"));
  Pass(0.2f);
  EXPECT_FALSE(FindObject("Inside"));
  EXPECT_TRUE(FindObject("Exempt"));
}

TEST_F(SceneEventTest, CollisionsPassAnyFilterThatIsSet) {
  // One matching filter is enough: A enters by its tag and B as the named object, while C matches
  // neither. A handler with no filter set stays silent. The last handler matches A but is still
  // within its start delay when A lands.
  Stage(R"(
  Floor:
    BoxCollider2D: {size: [10, 1]}
    CollisionEventHandler2D:
      - {colEnterTag: red, colEnterObj: /B, onCollisionEnter: /Probe/Probe.Note(in),
         colExitName: C, onCollisionExit: /Probe/Probe.Note(out)}
      - {onCollisionEnter: /Probe/Probe.Note(unfiltered)}
      - {startDelay: 2, colEnterName: A, onCollisionEnter: /Probe/Probe.Note(early)}
  A: {use: crate, at: [-2, 2], tag: red}
  B: {use: crate, at: [0, 2]}
  C: {use: crate, at: [2, 2]})",
        "templates: {crate: {BoxCollider2D: {size: 1}, Rigidbody2D: {}}}");
  Pass(1);
  EXPECT_EQ(TakeNotes(), "inin");
  // Both lose contact, but only C matches the exit name.
  for (const char* name : {"A", "C"}) Find(name)->Translate({0, 5, 0});
  Pass(0.1f);
  EXPECT_EQ(TakeNotes(), "out");
}

TEST_F(SceneEventTest, ABladeCutsItsTargetsOnlyGoingDown) {
  Stage(R"(
  Blade:
    at: [0, -2]
    BoxCollider2D: {size: [5, 1], isTrigger: true}
    Rigidbody2D: {bodyType: Kinematic}
    DestroyOnTriggerDownward: {targetObjectName: Hair, onTrigger: /Probe/Probe.Note(cut)}
    DragObject2D: {}
  Hair: {BoxCollider2D: {size: 0.2}}
  Ear: {at: [1, 0], BoxCollider2D: {size: 0.2}})");
  Press({0, -2});
  // Steps of 0.1 are smaller than the 0.2 target, so the blade can't jump over it. Ear lies in the
  // blade's path as well, but its name doesn't match.
  for (float y = -2; y < 2; y += 0.1f) Move({0, y});
  EXPECT_EQ(TakeNotes(), "");
  for (float y = 2; y > -2; y -= 0.1f) Move({0, y});
  EXPECT_EQ(TakeNotes(), "cut");
  EXPECT_FALSE(FindObject("Hair"));
  EXPECT_TRUE(FindObject("Ear"));
}

TEST_F(SceneEventTest, TheConveyorWrapsBothWaysAndForgetsWhatIsGone) {
  Stage(R"(
  Belt: {at: [1, 0], ConveyerBelt: {items: [/Gone, /Item]}}
  Gone: {}
  Item: {at: [5.99, 3]})");
  const auto belt = Find<ConveyerBelt>("Belt");
  // The belt still lists the destroyed object and must drop it on its own.
  DestroyNow(Find("Gone"));
  Step(61);
  EXPECT_THAT(Find("Item")->Position(), IsAt(-3, 3));
  EXPECT_THAT(belt->items, SizeIs(1));

  // One frame at this speed goes far past the left end at -3. The item lands exactly on the right
  // end at 6, so the overshoot isn't carried over.
  belt->speed = -100;
  Step();
  EXPECT_THAT(Find("Item")->Position(), IsAt(6, 3));
}

TEST_F(SceneEventTest, RandomScaleShrinksThenGrows) {
  // Both ends of each range are equal, which leaves nothing to chance. The first half second
  // shrinks y to 0.5 and the next phase grows it to 2.
  Stage(R"(
  Blob:
    TweenRandomScale: {yOnly: true, loop: false, minScale: [0.5, 0.5], maxScale: [2, 2],
                       duration: [0.5, 0.5], onComplete: /Probe/Probe.Note(done)}
  Looper: {TweenRandomScale: {onComplete: /Probe/Probe.Note(never)}})");
  Pass(0.5f);
  // The tween is just turning round here, hence the wider tolerance.
  EXPECT_THAT(Find("Blob")->LocalScale(), IsAt(1, 0.5f, 1, 0, 0.06f));
  Pass(3);
  EXPECT_THAT(Find("Blob")->LocalScale(), IsAt(1, 2, 1));
  EXPECT_EQ(TakeNotes(), "done");
  const Vec3 before = Find("Looper")->LocalScale();
  Step(3);
  EXPECT_NE(Find("Looper")->LocalScale(), before);
}

TEST_F(SceneEventTest, AFollowerTurnsAcrossThePathWhileNearIt) {
  Stage(R"(
  Path:
    EdgeCollider2D: {points: [[0, 0], [4, 0], [8, 4]]}
    RotateOnPath: {posTransform: /Tool, rotTransform: /Tool}
  Tool: {})");
  // The first segment runs at 0 degrees and the second at 45, so standing across them is 90 and
  // 135. The last point is too far from the path and gives 0. The first pair spells out its type
  // so that the others can be plain braces.
  for (const auto [at, angle] : {std::pair{Vec2(1, 0.5f), 90}, {{8, 4}, 135}, {{0, 5}, 0}}) {
    Find("Tool")->SetPosition(at);
    Pass(2);
    // DeltaAngle compares round the circle, so 360 counts as 0.
    EXPECT_NEAR(DeltaAngle(Find("Tool")->Angle(), angle), 0, 0.1f);
  }
}

TEST_F(SceneEventTest, TheDistributorFillsItsAreaAndReplacesItsCopies) {
  Stage(R"(
  Area:
    PolygonCollider2D: {points: [[0, 0], [10, 0], [10, 10], [0, 10]]}
    AreaDistributor: {prefab: "prefab:Crumb", spawnArea: ., minObjects: 25, maxObjects: 25,
                      rotationRange: [10, 20]})",
        "prefabs: {Crumb: {}}");
  Step();
  const Ref<Object> area = Find("Area");
  EXPECT_EQ(area->ChildCount(), 25);

  const auto distributor = area->Get<AreaDistributor>();
  // Without the corner (0, 10) the square becomes the triangle where y is at most x. Half the area
  // gets about half of the 25 copies, and a total of 15 or less also proves that the old ones are
  // gone.
  distributor->spawnArea->points.pop_back();
  distributor->SpawnObjects();
  EXPECT_THAT(area->ChildCount(), AllOf(Ge(10), Le(15)));
  for (const Ref<Object> crumb : area->Children()) {
    EXPECT_LE(crumb->Position().y, crumb->Position().x);
    EXPECT_NEAR(crumb->Angle(), 15, 5);
  }

  distributor->minObjects = distributor->maxObjects = 0;
  distributor->SpawnObjects();
  EXPECT_EQ(area->ChildCount(), 0);
}

}  // namespace
}  // namespace kk
