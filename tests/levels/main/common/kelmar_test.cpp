/*
 * Loads small text scenes of Kelmar components and checks them by pressing, moving and letting
 * time pass. One fixture puts a camera before the scene and runs a frame, so the tests look up
 * objects that have already started. A second fixture builds on it with a foldable strip, whose
 * handles it finds anew on every layout and whose limit and target callbacks it records. Recorded
 * callbacks land in the shared events list, in the order they fire, and a test that lays out twice
 * has to clear that list itself.
 */
#include "levels/main/common/kelmar.h"
#include "levels/main/common/fold_to_target.h"
#include "utilities/utilities_test.h"

namespace kk {
namespace {

using namespace testing;
using namespace Kelmar;

// Objects of the Kelmar levels beside a camera, started.
class KelmarTest : public test::UtilitiesTest {
 protected:
  // The text is glued straight onto the camera's line, so it has to begin with a line break and
  // indent its entries by two spaces to land under "objects".
  void Set(const std::string& objects) {
    Load("using: Kelmar\nobjects:\n  Eye: {at: [0, 0, -10], Camera: {fit: [9, 16]}}" + objects);
    Step();
  }
};

using KelmarPieces = KelmarTest;

TEST_F(KelmarPieces, MusicReplacesAnotherClipButNeverRestartsItsOwn) {
  const AudioClip hum = AddClip("hum", 2), crackle = AddClip("crackle", 2);
  // Both source fields name the same child, so music and sound share one AudioSource here.
  Set(R"(
  Stage:
    KelmarLevelBase: {_muscicAudioSource: Music, _soundAudioSource: Music}
    children: {Music: {AudioSource: {}}})");
  const auto level = Find<KelmarLevelBase>("Stage");
  const auto music = Find<AudioSource>("Stage/Music");

  level->PlayMusic(hum, true, 0.5f);
  Pass(0.5f);
  // Asking for the clip that already plays changes nothing: the time runs on past 0.4 instead of
  // going back to 0, and the loop flag and the volume of 0.5 from the first call survive the new
  // arguments.
  level->PlayMusic(hum, false, 1);
  EXPECT_GT(music->Time(), 0.4f);
  EXPECT_TRUE(music->loop);
  EXPECT_EQ(music->volume, 0.5f);

  // A stop names the clip it is meant for. Since hum is playing, a stop for crackle leaves it
  // alone.
  level->StopMusic(crackle);
  EXPECT_TRUE(music->IsPlaying());
  level->PlayMusic(crackle, false, 0.8f);
  EXPECT_EQ(music->clip, crackle);
  EXPECT_LT(music->Time(), 0.1f);
  EXPECT_FALSE(music->loop);

  // The matching stop also takes the clip off the source, so the repeat below finds no clip to
  // match and must simply do nothing.
  level->StopMusic(crackle);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_EQ(music->clip, nullptr);
  level->StopMusic(crackle);  // nothing left to stop
}

TEST_F(KelmarPieces, AnAreaTakesTapsOnlyWhileInteractable) {
  Set(R"(
  Caster: {Physics2DRaycaster: {}}
  Area:
    BoxCollider2D: {size: [2, 2]}
    InteractableArea: {})");
  const auto area = Find<InteractableArea>("Area");
  Record(area->OnClick(), "tap");
  // Both passes press the same point inside the 2 by 2 box, and the events are not cleared between
  // them. The single "tap" expected at the end therefore covers both passes.
  for (const bool interactable : {true, false}) {
    area->SetInteractable(interactable);
    Press({0.5f, 0.5f});
    Release();
  }
  Press({3, 3});  // beside it
  Release();
  EXPECT_THAT(events, ElementsAre("tap"));
}

TEST_F(KelmarPieces, TheDragControllerPicksOnlyDraggablesAndCarriesThemAtDepthZero) {
  Set(R"(
  Controller: {DragController: {}}
  Box: {at: [2, 0, 3], BoxCollider2D: {size: [1, 1]}, DraggableObject: {}}
  Wall: {at: [-2, 0], BoxCollider2D: {size: [1, 1]}})");
  const auto controller = Find<DragController>("Controller");
  // Empty space comes first, then the wall, which has a collider but no DraggableObject. Neither
  // may arm the controller.
  Press({0, 3});
  Release();
  Press({-2, 0});
  EXPECT_FALSE(controller->_canDrag);
  Release();

  Press({2, 0});
  EXPECT_TRUE(controller->_canDrag);
  EXPECT_EQ(controller->_lastDraggedObject, Find<DraggableObject>("Box"));
  // The box started at depth 3 and was pressed at its centre, so it ends exactly under the
  // pointer, but at depth 0.
  Move({1, -1});
  EXPECT_THAT(Find("Box")->Position(), IsAt(1, -1, 0));
}

TEST_F(KelmarPieces, ABlinkDisabledMidwayShowsItsSpriteAgainAndStartsOverWhenEnabled) {
  AddSprite("dot");
  Set(R"(
  Dot: {sprite: dot, Blink: {_duration: 1, _targetSpriteRenderer: .}})");
  const auto dot = Find<SpriteRenderer>("Dot");
  const auto blink = Find<Blink>("Dot");
  Pass(0.5f);
  EXPECT_NEAR(dot->color.a, 0.5f, 0.05f);
  // The alpha is read straight after the call, with no frame between, so disabling itself has to
  // restore it.
  blink->SetEnabled(false);
  EXPECT_EQ(dot->color.a, 1);
  Pass(0.5f);
  EXPECT_EQ(dot->color.a, 1);
  // A fresh start has faded by a quarter after 0.25 seconds, leaving 0.75. Had the blink gone on
  // from the half second where it was disabled, about 0.25 would be left.
  blink->SetEnabled(true);
  Pass(0.25f);
  EXPECT_NEAR(dot->color.a, 0.75f, 0.05f);
}

TEST_F(KelmarPieces, ADeadZoneTakesTheWholeObjectThatFallsIn) {
  // The body sits on the crate and the collider on its child. The lid's lower edge at -0.25 has
  // 2.25 to fall to the pit's top at -2.5, and afterwards the lid is gone while the crate still
  // exists: the object with the collider is taken, not the one with the body.
  Set(R"(
  Pit: {at: [0, -3], BoxCollider2D: {size: [8, 1], isTrigger: true}, DeadZone: {}}
  Crate:
    Rigidbody2D: {}
    children: {Lid: {BoxCollider2D: {size: [0.5, 0.5]}}})");
  const Ref<Object> crate = Find("Crate");
  Pass(1.5f);
  EXPECT_TRUE(crate);
  EXPECT_FALSE(crate->Find("Lid"));
}

TEST_F(KelmarPieces, AKeptPieceHoldsWhatItKeepsOfItsStartingPoseWhileItsParentMoves) {
  Set(R"(
  Arm:
    children:
      Both: {position: [2, 0], rotation: 10, KeepTransform: {_keepPosition: true, _keepRotation: true}}
      Place: {position: [2, 0], rotation: 10, KeepTransform: {_keepPosition: true}}
      Turn: {position: [2, 0], rotation: 10, KeepTransform: {_keepRotation: true}}
      Loose: {position: [2, 0], rotation: 10, KeepTransform: {}})");
  const Ref<Object> arm = Find("Arm");
  arm->SetPosition(Vec2(1, 1));
  arm->SetAngle(90);  // carries its children to (1, 3), turned to 100 degrees
  // The poses are read after a full frame, so a piece may put itself back during the frame and
  // need not do so at the moment the arm moves.
  Step();

  struct Case {
    const char* name;
    Vec2 at;
    float angle;
  };
  // The cases cover the four combinations of the two flags. What a piece keeps stays at its
  // starting (2, 0) or 10 degrees, and what it does not keep follows the arm.
  for (const auto& [name, at, angle] :
       {Case{"Arm/Both", {2, 0}, 10}, Case{"Arm/Place", {2, 0}, 100}, Case{"Arm/Turn", {1, 3}, 10},
        Case{"Arm/Loose", {1, 3}, 100}}) {
    const Ref<Object> piece = Find(name);
    EXPECT_THAT(piece->Position(), IsAt(at.x, at.y, 0, 0, 1e-4f)) << name;
    EXPECT_NEAR(piece->Angle(), angle, 1e-3f) << name;
  }
}

// A strip of 4 by 1 whose right end is turned over, with a limit circle through the pin.
class TargetFold : public KelmarTest {
 protected:
  // The fold line lies halfway between the drag point at 1.6 and the pin at 2, so at x = 1.8, and
  // the turned end covers 1.6 to 1.8. The flag is appended as text, which is why Target has to
  // stay the last entry.
  void Lay(bool targetActive = true) {
    Set(std::string(R"(
  Strip:
    MeshRenderer: {}
    MeshFold: {bound: [4, 1], pinPointTransform: Pin, dragPointTransform: Drag}
    ModifiedMeshFoldDraggable: {meshFold: ., LimitPointTransform: Limit, TargetPointTransform: Target,
                                MinDistanceToTarget: 0.3, mainDragableAngle: 180, rangeDragableAngle: 60}
    children:
      Pin: {position: [2, 0]}
      Drag: {position: [1.6, 0]}
      Limit: {position: [1, 0]}
      Target: {position: [-0.4, 0], active: )") +
        (targetActive ? "true" : "false") + "}");
    drag = Find<ModifiedMeshFoldDraggable>("Strip");
    sheet = Find<MeshFold>("Strip");
    Record(drag->OnReachLimitOnce, "limit");
    Record(drag->OnReachTarget, "target");
  }

  Ref<ModifiedMeshFoldDraggable> drag;
  Ref<MeshFold> sheet;
};

TEST_F(TargetFold, TheLimitStopsTheFoldAndIsToldOnce) {
  Lay();
  Press({1.7f, 0});
  Move({0.5f, 0});
  EXPECT_THAT(sheet->DragPoint(), test::IsNear({0.5f, 0}, 1e-3f));
  // The fold does not slide on to the circle's edge. It keeps the last place that was allowed,
  // 0.5, through both moves outside.
  Move({-0.5f, 0});  // beyond the circle, which reaches to x = 0
  Move({-0.8f, 0});
  EXPECT_THAT(sheet->DragPoint(), test::IsNear({0.5f, 0}, 1e-3f));
  Move({0.2f, 0});  // back inside, it follows again
  EXPECT_THAT(sheet->DragPoint(), test::IsNear({0.2f, 0}, 1e-3f));
  // This leaves the circle a second time after a return inside, and still no second "limit" may be
  // recorded.
  Move({-1, 0});
  EXPECT_THAT(events, ElementsAre("limit"));
  EXPECT_TRUE(drag->HasReachedLimit());
}

TEST_F(TargetFold, TheTargetIsToldInEveryFrameOnItUnlessItIsHidden) {
  for (const bool active : {true, false}) {
    Lay(active);
    // With the limit the fold could come no nearer than x = 0, which is 0.4 from the target at
    // -0.4 and so outside the distance of 0.3.
    drag->LimitPointTransform = nullptr;
    Press({1.7f, 0});
    Move({0, 0});
    Move({-0.3f, 0});
    Step(2);
    // At -0.3 the fold is 0.1 from the target. The move there counts once and the two steps once
    // each, which makes three; the earlier move to 0 is too far away to count.
    EXPECT_EQ(std::ranges::count(events, "target"), active ? 3 : 0);
    events.clear();
  }
}

TEST_F(TargetFold, APreventedSheetTakesNoHoldAndLetsGoWhenPrevented) {
  Lay();
  Record(drag->onStartDrag, "start");
  Record(drag->onEndDrag, "end");
  drag->IsPreventDrag.AddModifier(1);
  Press({1.7f, 0});
  EXPECT_FALSE(drag->IsDragging());
  Release();
  drag->IsPreventDrag.RemoveModifier(1);
  Press({1.7f, 0});
  // A modifier added during a drag ends it without a release. The earlier press under modifier 1
  // left no trace, so one "start" and one "end" are all that was recorded.
  drag->IsPreventDrag.AddModifier(2);
  EXPECT_FALSE(drag->IsDragging());
  EXPECT_THAT(events, ElementsAre("start", "end"));
}

TEST_F(TargetFold, APressedPointIsHeldJustInsideTheEdge) {
  Lay();
  // Mirrored at the fold line, 1.605 becomes 3.6 - 1.605 = 1.995, closer to the edge at 2 than the
  // 0.01 that is kept free, so the pin goes to 1.99. For the line to stay at 1.8, the drag point
  // has to become 3.6 - 1.99 = 1.61 and not the pressed 1.605.
  Press({1.605f, 0.2f});  // over the point (1.995, 0.2) of the flat strip
  ASSERT_TRUE(drag->IsDragging());
  EXPECT_THAT(sheet->PinPoint(), test::IsNear({1.99f, 0.2f}, 1e-4f));
  EXPECT_NEAR(sheet->GetDistancToFoldLine({1.8f, 0.4f}), 0, 1e-4);  // The fold stays put.
}

}  // namespace
}  // namespace kk
