/*
 * Plays pointer drags on 2D and 3D objects and checks where they go, what ends a drag, and what is
 * heard and felt. PutBox stages a box and looks up body and drag anew, so a test may call it again
 * for each case. Press, Move and Release act as the pointer, while Step and Pass let time run for
 * the joints and limits to take effect.
 */
#include "engine/physics3d/rigidbody.h"
#include "utilities/drag_feedback.h"
#include "utilities/drag_rigidbody.h"
#include "utilities/draggable_object.h"
#include "utilities/utilities_test.h"

namespace kk {
namespace {

using namespace testing;
using test::IsNear;

class DragTest : public test::UtilitiesTest {
 protected:
  // A box of 2 by 2 at the origin.
  void PutBox(const std::string& components, const std::string& bodyFields = "gravityScale: 0") {
    // The components text is pasted into the object's braces, so it may also carry a scale, a
    // rotation or children. Passing bodyFields replaces the default, and gravity is then on again.
    Stage("\n  Box: {BoxCollider2D: {size: 2}, Rigidbody2D: {" + bodyFields + "}, " + components +
          "}");
    body = Find<Rigidbody2D>("Box");
    drag = Find("Box")->Get<BodyDrag2D>();
  }

  Ref<Rigidbody2D> body;
  Ref<BodyDrag2D> drag;
};

TEST_F(DragTest, AnObjectKeepsItsOffsetAndDepthAndWaitsOutAPause) {
  Stage("\n  Card: {z: 2, BoxCollider2D: {}, DraggableObject: {}}");
  const auto card = Find<DraggableObject>("Card");
  Record(card->OnStartDrag, "start");
  Record(card->OnEndDrag, "end");
  Press({0.25f, 0});
  Time::SetScale(0);
  Move({2, 3});
  EXPECT_THAT(card->object()->Position(), IsAt(0, 0, 2));
  Time::SetScale(1);
  // The move made during the pause is caught up without another one: 2 - 0.25 = 1.75.
  Step();
  EXPECT_THAT(card->object()->Position(), IsAt(1.75f, 3, 2));

  // The blocker ends this drag and keeps the next press from starting another.
  card->isPreventDrag.AddModifier(1);
  Move({0, 0});
  Release();
  Press({1.75f, 3});
  EXPECT_THAT(events, ElementsAre("start", "end"));
}

TEST_F(DragTest, AnObjectIsClampedInTheWorldOrTheViewport) {
  Stage("\n  Card: {BoxCollider2D: {}, DraggableObject: {isClampPosition: true}}");
  const auto card = Find<DraggableObject>("Card");
  Press({0, 0});
  Move({4, 0.5f});
  EXPECT_THAT(card->object()->Position(), IsAt(1, 0.5f));
  card->isClampRelativeToViewport = true;
  card->areaClampPosition = {0, 0.75f, 0.5f, 0.25f};
  // The pointer still rests at (4, 0.5), right of and below the allowed area, so the card goes to
  // the nearest corner of that area.
  Step();
  EXPECT_THAT(card->object()->Position(), IsAt(0, 4));
}

TEST_F(DragTest, EachJointBringsTheGrabbedSpotToThePointerAndThenLetsGo) {
  for (const std::string kind : {"", "TargetJoint", "SpringJoint"}) {
    SCOPED_TRACE(kind);
    const bool swings = kind == "SpringJoint";  // A spring damps only along itself.
    PutBox("scale: 1.5, DraggableRigidbody2D" + kind + (swings ? ": {drag: 10}" : ": {}"),
           "drag: 0.5");
    for (const Vec2 goal : {Vec2(2, 4), Vec2(-2, 1)}) {
      // The body has moved and fallen since the last round, so the spot to press is worked out
      // afresh.
      Press(Vec2(body->object()->TransformPoint({0.5f, 0.5f, 0})));
      EXPECT_EQ(body->drag, kind == "TargetJoint" ? 0.5f : 10);
      // While held, the body has its centre of mass at the grabbed spot: 0.5 times the scale of
      // 1.5 is 0.75.
      EXPECT_THAT(body->CenterOfMass(), IsNear({0.75f, 0.75f}, 0.1f));
      Move(goal);
      Pass(2);
      EXPECT_THAT(body->object()->TransformPoint({0.5f, 0.5f, 0}), IsNear(goal, 0.1f));

      Release();
      EXPECT_EQ(body->drag, 0.5f);
      EXPECT_THAT(body->CenterOfMass(), IsAt(0, 0));
      Pass(0.3f);
      // Gravity acts again after the release: 0.3 seconds of free fall give a speed of about 2.9.
      EXPECT_LT(body->Velocity().y, -2);
    }
  }
}

TEST_F(DragTest, AKinematicBodyIsCarriedUnlessAListenerFreesIt) {
  PutBox("DraggableRigidbody2DSpringJoint: {}", "bodyType: Kinematic");
  Press({0.5f, 0});
  Move({3, 3});
  Release();
  EXPECT_THAT(body->Position(), IsAt(2.5f, 3));

  PutBox("DraggableRigidbody2D: {OnStartDrag: Rigidbody2D.SetKinematic(false)}",
         "bodyType: Kinematic");
  Press({0, 0});
  // The way of dragging is chosen after the listeners have run, and by then the body is no longer
  // kinematic.
  EXPECT_TRUE(body->Get<TargetJoint2D>());
}

TEST_F(DragTest, TheReleaseScalesAndLimitsTheSpeed) {
  for (const auto& [limit, speed] : {std::pair{"-1", 10.f}, {"3", 3.f}}) {
    PutBox(std::string("DraggableRigidbody2D: {velocityMulOnEndRelease: 2, ") +
           "clampVelocityOnEndRelease: " + limit + "}");
    Press({0, 0});
    body->SetVelocity({3, 4});
    drag->isPreventDrag.AddModifier(1);
    // Blocking the drag ends it before Release. The speed of 5 is first doubled to 10 and then cut
    // to the limit, where -1 means none.
    EXPECT_THAT(body->Velocity(), IsNear(Vec2(0.6f, 0.8f) * speed, 1e-3f));
    Release();
    Press(body->Position());
    EXPECT_FALSE(drag->IsDragging());
    Release();
  }
}

TEST_F(DragTest, AListenerThatRefusesTheDragLeavesTheBodyAsItWas) {
  PutBox("DraggableRigidbody2D: {}", "gravityScale: 3");
  Find<DraggableRigidbody2D>("Box")->OnStartDrag.Add([&] { drag->isPreventDrag.AddModifier(1); });
  Press({0, 0});
  Pass(0.5f);
  // The listener refuses while the drag is starting, so the triple gravity must survive: half a
  // second of it is a fall of about 3.7.
  EXPECT_EQ(body->gravityScale, 3);
  EXPECT_LT(body->Position().y, -3);
}

TEST_F(DragTest, TheJointFamilyHasAFilterAndLimits) {
  PutBox(R"(DraggableRigidbody2DTargetJoint: {maxDragTime: 0.5, maxDragDistance: 1,
      isUseColliderFilterAllowDrag: true, colliderFilterAllowDrag: Grip},
      children: {Grip: {CircleCollider2D: {radius: 0.5}}})");
  Record(Find<DraggableRigidbody2DJoint>("Box")->OnEndDrag, "end");
  Press({0.8f, 0});
  // The press is on the box but outside the grip, whose radius is 0.5.
  EXPECT_FALSE(drag->IsDragging());
  Release();

  Press({0, 0});
  Pass(0.45f);
  EXPECT_TRUE(drag->IsDragging());
  Pass(0.1f);
  EXPECT_FALSE(drag->IsDragging());
  Release();

  Press({0, 0});
  Move({0.9f, 0});
  EXPECT_TRUE(drag->IsDragging());
  Move({1.1f, 0});
  // One end comes from the time limit and one from the distance; the refused press and the Release
  // after the timeout add none.
  EXPECT_THAT(events, ElementsAre("end", "end"));
}

TEST_F(DragTest, AHeldBodyTurnsTheShorterWay) {
  PutBox(R"(rotation: 350,
      DraggableRigidbody2D: {isRotateToSpecificAngleOnDrag: true, specificAngle: 10})");
  Press({0, 0});
  Pass(0.5f);
  // From 350 to 10 is 20 degrees by way of 0, which is passed after half a second. DeltaAngle
  // keeps readings such as 359.9 and 0.1 close together.
  EXPECT_NEAR(DeltaAngle(0, body->Rotation()), 0, 1);
  Pass(1);
  EXPECT_NEAR(DeltaAngle(0, body->Rotation()), 10, 1);
  Release();

  // Carried, a kinematic body turns as well.
  PutBox(R"(rotation: 350,
      DraggableRigidbody2D: {isRotateToSpecificAngleOnDrag: true, specificAngle: 10})",
         "bodyType: Kinematic");
  Press({0, 0});
  Move({1, 0});
  Pass(1.5f);
  EXPECT_NEAR(DeltaAngle(0, body->Rotation()), 10, 1);
  EXPECT_THAT(body->Position(), IsNear(Vec2(1, 0), 1e-3f));
}

TEST_F(DragTest, FeedbackSoundsTheDragAndGradesKnocks) {
  for (const char* clip : {"pick", "drop", "knock"}) AddClip(clip);
  // The highest threshold reached decides: 7 passes 1 and 5, hence the medium pulse. 0.5 reaches
  // none, so that knock is heard but not felt.
  const std::pair<float, std::vector<HapticType>> knocks[] = {
      {0.5f, {}}, {7, {HapticType::MediumImpact}}, {12, {HapticType::HeavyImpact}}};
  for (const auto& [speed, expected] : knocks) {
    PutBox(R"(DraggableRigidbody2D: {}, AudioSource: {}, DraggableObjectFeedback: {box: .,
        audioSource: ., sfxStartDrag: pick, sfxEndDrag: drop, sfxCollide: knock,
        collideSpeedStartTriggerHaptics: [1, 5, 10],
        hapticCollides: [LightImpact, MediumImpact, HeavyImpact]})",
           "bodyType: Kinematic");
    sounds.clear();
    Press({0, 0});
    Release();
    // Drops whatever the drag itself may have added, so that only the knock is graded.
    pulses.clear();

    const Ref<Object> stone = Object::Create("Stone");
    stone->SetPosition(Vec2(-1.6f, 0));
    stone->Add<BoxCollider2D>();
    stone->Add<Rigidbody2D>([](Rigidbody2D& b) { b.gravityScale = 0; })->SetVelocity({speed, 0});
    Pass(0.4f);
    EXPECT_THAT(sounds, ElementsAre("pick", "drop", "knock"));
    std::vector<HapticType> felt;
    for (const haptics::Pulse& pulse : pulses) felt.push_back(pulse.type);
    EXPECT_EQ(felt, expected) << speed;
  }
}

TEST_F(DragTest, A3DBodyOfTheRightLayerFollowsAtTheDepthOfTheGrab) {
  Stage("\n  Die: {Rigidbody3D: {useGravity: false}, BoxCollider3D: {size: 2}, DragRigidbody: {}}");
  Camera::Main()->orthographic = false;
  const auto die = Find<DragRigidbody>("Die");
  Press({0, 0});
  EXPECT_FALSE(die->jointTrans);
  Release();

  die->object()->layer = LayerIndex("Interactive");
  Press({0, 0});
  // The box is grabbed on its near face, at z = -1. In perspective one screen point means a
  // different place at each depth, so the goal is projected from that depth to bring the middle to
  // (2, 3).
  MoveScreen(Vec2(Camera::Main()->WorldToScreen(Vec3(2, 3, -1))));
  Pass(4);
  EXPECT_THAT(die->object()->Position(), IsNear({2, 3}, 0.05f));
  Release();
  EXPECT_FALSE(FindObject("Attachment Point"));
}

TEST_F(DragTest, CameraPlaneConvertsByTheFieldOfView) {
  Stage("\n  Lens: {at: [1, 0, 0], Camera: {fieldOfView: 90, targetTexture: [8, 8]}}");
  const auto lens = Find<Camera>("Lens");
  EXPECT_THAT(CameraPlane::ViewportPointToAngle(lens, {0.5f, 1}), IsAt(0, kPi / 4));
  // With a field of view of 90 degrees, half the height equals the distance of 2, so the corner is
  // at x = 1 + 2 and y = 2.
  EXPECT_THAT(CameraPlane::ViewportToWorldPlanePoint(lens, 2, {1, 1}), IsAt(3, 2, 2));
  // Half of the tangent of 45 degrees is 0.5, whose angle is 26.57. This works in degrees,
  // ViewportPointToAngle in radians.
  EXPECT_NEAR(CameraPlane::AngleProportion(45, 0.5f), 26.57, 0.01);
}

}  // namespace
}  // namespace kk
