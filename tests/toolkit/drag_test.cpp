/*
 * Drives the drag and click components with a simulated pointer. Each test stages a Piece or
 * Paper, sends Press, Move and Release in world coordinates, and then reads positions, the letters
 * noted by the Probe and the sounds played. Taking notes or sounds also empties them, so each
 * expectation covers what happened since the one before.
 */
#include "core/level_base.h"
#include "engine/haptics/haptics.h"
#include "scene.h"
#include "toolkit/drag_over_distance.h"

namespace kk {
namespace {

using DragTest = ToolkitTest;

TEST_F(DragTest, FollowsAtTheGrabOffsetFromPressToRelease) {
  Stage(R"(
  Piece:
    z: 2
    BoxCollider2D: {size: 1}
    DragObject2D: {onDragStart: /Probe/Probe.Note(s), onDragStop: /Probe/Probe.Note(e)})");
  // The grab is 0.25 right of the centre and that offset is kept, so a pointer at 2.25 puts the
  // piece at 2. The move after the release must change nothing.
  Press({0.25f, 0});
  Move({2.25f, 3});
  Release();
  Move({0, 0});
  EXPECT_THAT(Find("Piece")->Position(), IsAt(2, 3, 2));
  EXPECT_EQ(TakeNotes(), "se");

  Find<DragObject2D>("Piece")->SetEnabled(false);
  Press({2, 3});
  Release();
  EXPECT_EQ(TakeNotes(), "");
}

TEST_F(DragTest, Constraints) {
  // The rect is x, y, width and height, so [-1, -1, 2, 3] ends at (1, 2). The drag brings the
  // piece to (2, 3), 0.9 from its parent at (2, 3.9): a snap distance of 1 reaches that, 0.8
  // doesn't.
  const struct {
    std::string fields;
    Vec2 expected;
  } kCases[] = {
      {"zeroOnDragStart: true", {2.25f, 3}},
      {"restrictX: true", {0, 3}},
      {"restrictY: true", {2, 0}},
      {"restrictWithinRect: true, rect: [-1, -1, 2, 3]", {1, 2}},
      {"centerSnapDistance: 1", {2, 3.9f}},
      {"centerSnapDistance: 0.8", {2, 3}},
  };
  for (const auto& c : kCases) {
    Stage(
        "  Slot: {at: [2, 3.9], children: {Piece: {at: [0, 0], BoxCollider2D: {size: 1}, "
        "DragObject2D: {" +
        c.fields + "}}}}");
    Press({0.25f, 0});
    Move({2.25f, 3});
    Release();
    EXPECT_THAT(Find("Piece")->Position(), IsAt(c.expected.x, c.expected.y)) << c.fields;
  }
}

TEST_F(DragTest, ADropPassesOnlyFarEnoughAwayAndIsThenThrown) {
  // Lower-case notes come during the drag, capitals on the drop.
  Stage(R"(
  Piece:
    BoxCollider2D: {size: 1}
    Rigidbody2D: {gravityScale: 0}
    DragObjectOverDistanceAction:
      {col: ., rb: ., acOnDrag: a, acOnDropFalse: b, acOnDropTrue: c, checkOnEnable: false,
       actionTrue: /Probe/Probe.Note(T), actionFalse: /Probe/Probe.Note(F),
       actionTrueDrag: /Probe/Probe.Note(t), actionFalseDrag: /Probe/Probe.Note(f)})");
  const Ref<Object> piece = Find("Piece");
  Press({0, 0});
  Move({0.5f, 0});
  Release();
  EXPECT_EQ(TakeNotes(), "ffF");
  EXPECT_EQ(TakeSounds(), "ab");
  EXPECT_TRUE(piece->Get<Rigidbody2D>()->IsKinematic());

  Press({0.5f, 0});
  Move({2, 0});
  // Time passes with the pointer at rest, yet a single t is noted. The held piece grows meanwhile.
  Pass(0.2f);
  EXPECT_NEAR(piece->LocalScale().x, 1.1f, 1e-4f);
  Release();
  EXPECT_EQ(TakeNotes(), "ftT");
  EXPECT_EQ(TakeSounds(), "ac");
  EXPECT_FALSE(piece->Get<Collider2D>()->Enabled());
  Pass(0.5f);
  // The passed drop flies on from x = 2 in the direction of the drag. The two zeros only fill z
  // and w to reach the tolerance.
  EXPECT_THAT(piece->Position(), IsAt(3, 0, 0, 0, 0.1f));
  EXPECT_EQ(piece->LocalScale().x, 1);
}

TEST_F(DragTest, SoundAndVibrationFollowTheSpeedUntilTheLevelEnds) {
  Stage(R"(
  Piece:
    BoxCollider2D: {size: 1}
    AudioSource: {clip: a, loop: true, playOnCreate: true, volume: 0}
    DragObjectOverDistanceWithSound: {audioSource: ., volumeOnDragDownwardOnly: true})");
  const Ref<AudioSource> source = Find<AudioSource>("Piece");
  int pulses = 0;
  haptics::SetDevice([&](const haptics::Pulse& pulse) { pulses += pulse.intensity > 0; });
  Pass(0.2f);
  Press({0, 0});
  Move({0, 0.05f});
  EXPECT_EQ(source->volume, 0);
  Pass(0.3f);
  EXPECT_EQ(pulses, 0);

  // Going down from 0.05 to 0.03 is heard, while the upward move before it was silent. Six frames
  // without movement then halve the volume.
  Move({0, 0.03f});
  EXPECT_NEAR(source->volume, 0.4f, 0.01f);
  Step(6);
  EXPECT_NEAR(source->volume, 0.2f, 0.01f);
  for (int i = 1; i <= 20; ++i) Move({0, -0.05f * i});
  EXPECT_EQ(source->volume, 1);
  EXPECT_GE(pulses, 2);

  LevelBase::instance->isEndingGame = true;
  Step();
  EXPECT_EQ(source->volume, 0);
  EXPECT_FALSE(source->IsPlaying());
  // The device callback refers to the local `pulses`, so it must go before the test returns.
  haptics::SetDevice({});
}

TEST_F(DragTest, ThePeelerFoldsAcrossTheDrag) {
  Stage(R"(
  Paper: {BoxCollider2D: {size: 2}, PaperPeeler2D: {frontMask: /Front/Mask, backRenderer: /Back/Art}}
  Front: {children: {Mask: {SpriteMask: {}}}}
  Back: {children: {Art: {SpriteRenderer: {}}}})");
  Press({0, 0});
  Move({3, 3});
  Release();
  // This move follows the release and must not turn the fold. The drag ran at 45 degrees, so the
  // front stands square to it at 135 and the back at twice that.
  Move({-3, 3});
  EXPECT_NEAR(Find("Front")->Angle(), 135, 0.01f);
  EXPECT_NEAR(Find("Back")->Angle(), 270, 0.01f);
}

TEST_F(DragTest, ClicksNeedTheReleaseOnTheSameCollider) {
  Stage(R"(
  Piece:
    at: [2, 0]
    BoxCollider2D: {size: 1}
    MouseDownAction: {action: /Probe/Probe.Note(p)}
    OnClickAction: {onClick: /Probe/Probe.Note(c)}
    ZeroOnClick: {acClick: a}
    ZeroChildOnClick: {}
    children: {Dot: {position: [1, 1]}})");
  Press({2, 0});
  // Leaving the collider before the release loses the click. The press alone has already noted p
  // and pulled Dot onto Piece.
  Move({0, 3});
  Release();
  EXPECT_EQ(TakeNotes(), "p");
  EXPECT_THAT(Find("Dot")->Position(), IsAt(2, 0));

  Press({2, 0});
  Release();
  EXPECT_EQ(TakeNotes(), "pc");
  EXPECT_EQ(TakeSounds(), "a");
  EXPECT_THAT(Find("Piece")->Position(), IsAt(0, 0));
}

}  // namespace
}  // namespace kk
