/*
 * Runs tweens and sequences on a box over simulated time and checks values at moments where they
 * can be worked out by hand. The fixture's Note makes callbacks that record their text, so notes
 * shows which ones ran and in what order. Unless a test sets Linear, the default ease applies,
 * which has covered 0.75 of the way at half time. The later tests kill, complete or unload things
 * from inside callbacks.
 */
#include "engine/tween/tween.h"

#include "engine/base/random.h"
#include "support/scene_test.h"

namespace kk {
namespace {

using ::testing::ElementsAre;
constexpr float kClose = 1e-3f;

struct Lamp : Component {
  Color color;
};

class TweenTest : public test::SceneTest {
 protected:
  Vec3 At() const { return box->Position(); }
  Tween::Callback Note(std::string text) {
    // The text is copied into the callback, as the argument is gone by the time the tween calls
    // it.
    return [this, text] { notes.push_back(text); };
  }

  Ref<Object> box = Object::Create("Box");
  std::vector<std::string> notes;
};

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutJumps) {
  for (int ease = 0; ease <= int(Ease::InOutBounce); ++ease) {
    for (float t = 0; t < 1; t += 0.001f) {
      // A step of 0.001 in time may move the value by less than 0.02, which a jump between two
      // pieces of a curve would exceed.
      ASSERT_NEAR(Eased(Ease(ease), t), Eased(Ease(ease), t + 0.001f), 0.02f) << ease << " " << t;
    }
  }
  // Without a choice the ease is quadratic, slowing down: 1 - 0.5 * 0.5 = 0.75.
  EXPECT_FLOAT_EQ(Eased(Ease::Unset, 0.5f), 0.75f);
  EXPECT_NEAR(Eased(Ease::OutBounce, 0.5f), 0.7656f, kClose);
  EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, kClose);
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndLeavesOtherAxesAlone) {
  tween::MoveX(box, 6, 1).Delay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
  tween::MoveY(box, 2, 1).Ease(Ease::Linear).Relative().Delay(0.5f);
  Pass(0.25f);
  // Moved during the delay: both tweens must start from here and not from where the box stood when
  // they were made.
  box->SetPosition(Vec3(2, 1, 7));
  EXPECT_TRUE(notes.empty());
  Pass(0.75f);
  // Half of each tween has passed. X is 2 + 0.75 * (6 - 2) = 5 with the default ease, Y is 1 + 0.5
  // * 2 = 2 as it is linear and relative, and the 7 in Z is untouched.
  EXPECT_LT(Distance(At(), Vec3(5, 2, 7)), kClose);
  Pass(0.5f);
  EXPECT_EQ(At(), Vec3(6, 3, 7));
  EXPECT_THAT(notes, ElementsAre("start", "end"));
  EXPECT_FALSE(tween::IsTweening(box));
}

TEST_F(TweenTest, LoopsRewindsAndRunsFromAValue) {
  const Ref<Lamp> lamp = box->Add<Lamp>();
  // An odd number of yoyo loops ends at the target, an even number, as in the next line, back at
  // the start.
  tween::Color(lamp, colors::kGreen, 0.1f).Loops(11, LoopType::Yoyo);
  tween::MoveX(box, 1, 0.1f).Loops(2, LoopType::Yoyo);
  tween::Scale(box, 0, 1).From();
  // From puts the box at the given value at once and then runs to the value it had, 1.
  EXPECT_EQ(box->LocalScale(), Vec3(0));
  Pass(1.2f);
  EXPECT_EQ(lamp->color, colors::kGreen);
  EXPECT_EQ(At().x, 0);
  EXPECT_EQ(box->LocalScale(), Vec3(1));

  const Tween blink = tween::Fade(lamp, 0, 1).Ease(Ease::Linear).Loops(-1, LoopType::Yoyo);
  Pass(1.25f);
  // One second down to 0 and a quarter second back up.
  EXPECT_NEAR(lamp->color.a, 0.25f, kClose);
  // Rewind also pauses, so the alpha is still 1 half a second later, until Play.
  blink.Rewind();
  Pass(0.5f);
  EXPECT_EQ(lamp->color.a, 1);
  blink.Play();
  Pass(0.5f);
  EXPECT_NEAR(lamp->color.a, 0.5f, kClose);
}

TEST_F(TweenTest, OnlyRealTimeTweensRunInAPause) {
  Time::SetScale(0);
  tween::MoveX(box, 1, 0.1f);
  tween::MoveY(box, 1, 0.1f).RealTime();
  Pass(0.2f);
  EXPECT_EQ(At(), Vec3(0, 1, 0));
}

TEST_F(TweenTest, KillFindsTweensByTheirExactTarget) {
  const Tween fade = tween::Fade(box->Add<Lamp>(), 0, 1);
  tween::MoveX(box, 1, 1).OnComplete(Note("killed"));
  // The lamp is a target of its own although it sits on the same object, so its fade goes on. A
  // plain Kill leaves the value where it is and doesn't call OnComplete; with true, the tween
  // first goes to its end and does.
  tween::Kill(box);
  tween::MoveY(box, 1, 1).OnComplete(Note("completed"));
  tween::Kill(box, true);
  EXPECT_EQ(At(), Vec3(0, 1, 0));
  EXPECT_THAT(notes, ElementsAre("completed"));
  EXPECT_TRUE(fade.IsPlaying());
}

TEST_F(TweenTest, TurnsTheShortOrTheWholeWay) {
  const Ref<Object> other = Object::Create("Other");
  tween::RotateZ(box, 340, 1).Ease(Ease::Linear);
  tween::RotateZ(other, 340, 1, tween::Turn::Whole).Ease(Ease::Linear);
  Pass(0.5f);
  // The short way to 340 is 20 degrees back, so half of it is -10, which reads as 350. The whole
  // way is at 170.
  EXPECT_NEAR(box->Angle(), 350, 0.01f);
  EXPECT_NEAR(other->Angle(), 170, 0.01f);
}

TEST_F(TweenTest, JumpsFollowsPathsAndBlends) {
  tween::Jump(box, {4, 0, 0}, 3, 1, 1);
  Pass(0.5f);
  // The peak of the single jump, 3 high, comes halfway.
  EXPECT_LT(Distance(At(), Vec3(2, 3, 0)), kClose);
  Pass(0.5f);
  tween::Path(box, {{6, 2, 0}, {8, 0, 0}}, 1).Ease(Ease::Linear);
  Pass(0.5f);
  EXPECT_LT(Distance(At(), Vec3(6, 2, 0)), kClose);
  Pass(0.5f);
  tween::BlendLocalMove(box, {0, 1, 0}, 1);
  Pass(0.5f);
  // A blended move adds its offset to whatever else moves the box: (8, 0) + (0, 1) + (1, 1) = (9,
  // 2).
  box->Translate({1, 1, 0});
  Pass(0.5f);
  EXPECT_LT(Distance(At(), Vec3(9, 2, 0)), kClose);
}

TEST_F(TweenTest, ShakesStayWithinTheirStrengthAndComeHome) {
  // A copy of the game's generator, to show at the end that the shake took no numbers from it.
  const Generator before = Random();
  tween::ShakePosition(box, Vec3(0, 0.5f, 0), 1);
  tween::PunchScale(box, Vec3(1), 1, {.vibrato = 1});
  float lowest = 0, highest = 0, largest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    ASSERT_EQ(At().x, 0);
    lowest = std::min(lowest, At().y), highest = std::max(highest, At().y);
    largest = std::max(largest, box->LocalScale().x);
  }
  EXPECT_NEAR(std::max(highest, -lowest), 0.5f, 0.01f);
  // Negative only if the box went to both sides of its place.
  EXPECT_LT(lowest * highest, 0);
  EXPECT_NEAR(largest, 2, kClose);
  EXPECT_EQ(At(), Vec3(0));
  EXPECT_EQ(box->LocalScale(), Vec3(1));
  EXPECT_EQ(Generator(before).Next(), Random().Next());
}

TEST_F(TweenTest, ASequencePlaysItsPartsInOrderInEveryLoop) {
  tween::Sequence(box)
      .AppendCallback(Note("first"))
      .Append(tween::MoveX(box, 2, 1).Ease(Ease::Linear))
      .Join(tween::MoveY(box, 4, 0.5f).OnComplete(Note("up")))
      .AppendInterval(0.5f)
      .Append(tween::MoveX(box, 6, 0.5f).Ease(Ease::Linear))
      .AppendCallback(Note("last"))
      .Loops(2)
      .OnComplete(Note("end"));
  // One loop lasts 1 + 0.5 + 0.5 = 2 s; the joined move runs beside the first. At 1.75 s the last
  // move is halfway from 2 to 6.
  Pass(1.75f);
  EXPECT_LT(Distance(At(), Vec3(4, 4, 0)), kClose);
  Pass(0.5f);
  // Now 0.25 s into the second loop, which starts from the first values again: X is a quarter of
  // 2, and Y is at half time, 0.75 * 4 = 3.
  EXPECT_LT(Distance(At(), Vec3(0.5f, 3, 0)), kClose);
  Pass(1.75f);
  EXPECT_EQ(At(), Vec3(6, 4, 0));
  EXPECT_THAT(notes, ElementsAre("first", "up", "last", "first", "up", "last", "end"));
}

TEST_F(TweenTest, ASequenceGoesBackInAYoyoAndStopsWhenKilledFromInside) {
  tween::Sequence(box)
      .Append(tween::MoveX(box, 1, 0.1f))
      .Append(tween::MoveX(box, 2, 0.1f))
      .Loops(2, LoopType::Yoyo);
  Pass(0.5f);
  EXPECT_EQ(At().x, 0);

  const Sequence sequence = tween::Sequence(box);
  // The callback holds its own handle to the sequence that is running it. The kill must also stop
  // the callback that is due at the same moment.
  sequence.AppendCallback([sequence] { sequence.Kill(); }).AppendCallback(Note("late"));
  Step(2);
  EXPECT_TRUE(notes.empty());
  // An endless part would never let the next one begin, so it is refused.
  EXPECT_THROW(tween::Sequence(box).Append(tween::MoveX(box, 1, 1).Loops(-1)), Error);
}

Routine NoteFrameAfter(Tween tween, int* frame) {
  co_await tween;
  *frame = Time::Frame();
}

TEST_F(TweenTest, ARoutineGoesOnInTheFrameInWhichItsTweenEnds) {
  // Three different values, so the checks can't pass unless the callback and both routines have
  // run.
  int completed = -1, resumed = -2, afterKill = 0;
  const Tween doomed = tween::MoveY(box, 1, 9);
  StartDetachedTask(NoteFrameAfter(doomed, &afterKill));
  StartDetachedTask(NoteFrameAfter(tween::MoveX(box, 1, 0.1f).OnComplete([&] {
    completed = Time::Frame();
    doomed.Kill();
  }),
                                   &resumed));
  Pass(0.2f);
  EXPECT_EQ(resumed, completed);
  // A killed tween releases its waiting routine too, within the same frame.
  EXPECT_EQ(afterKill, completed);
}

TEST_F(TweenTest, SurvivesWhateverItsCallbacksDo) {
  const Ref<Object> other = Object::Create("Other");
  // The box dies in the middle of its own tween's update, so neither OnComplete nor the other move
  // on it may follow.
  const Tween move = tween::MoveX(box, 1, 0).OnUpdate([&] { DestroyNow(box); });
  move.OnComplete(Note("destroyed"));
  tween::MoveY(box, 1, 1);
  tween::Delay(other, 0, [] { Fail("in a callback"); });
  tween::Value(other, 0, 1, 1, [](float) { Fail("in a setter"); });
  tween::MoveY(other, 1, 1).OnUpdate([&] { tween::Complete(other); }).OnComplete(Note("once"));
  Pass(0.5f);
  // One fault from the delay and one from the setter, though half a second holds many frames: a
  // setter that fails ends its tween.
  EXPECT_EQ(TakeFaults(), 2);
  EXPECT_THAT(notes, ElementsAre("once"));
  EXPECT_FALSE(move.IsActive());
  EXPECT_THROW(tween::MoveX(box, 1, 1), Error);
}

TEST_F(TweenTest, MayBeCompletedFromItsOwnStartOrSetter) {
  tween::MoveX(box, 3, 1).OnStart([&] { tween::Complete(box); }).OnComplete(Note("start"));
  const Ref<Object> other = Object::Create("Other");
  // Completing sets the final value through this same setter, which then asks to complete again;
  // the note must still come only once.
  tween::Value(other, 0, 1, 1, [&](float) { tween::Kill(other, true); }).OnComplete(Note("setter"));
  Step();
  EXPECT_THAT(notes, ElementsAre("start", "setter"));
  EXPECT_EQ(At().x, 3);
}

TEST_F(TweenTest, ACallbackKeepsItsOwnStateAndMayUnloadItsScene) {
  AddDocument("scene", "Empty", "objects: {}");
  const auto unloadLater = [calls = 0]() mutable {
    // Reached only if the tween keeps one copy of the callback: with a fresh copy for each call,
    // the count would stay at 1 and the box would live on.
    if (++calls == 2) scenes::Load("Empty");
  };
  tween::Sequence(box)
      .Append(tween::MoveX(box, 1, 1).OnUpdate(unloadLater))
      .OnComplete(Note("end"));
  Pass(2);
  EXPECT_FALSE(box);
  EXPECT_TRUE(notes.empty());
}

}  // namespace
}  // namespace kk
