/*
 * Drives one small cat with the two animation players, Animator with its named states and Skeleton
 * with its tracks, and checks the poses at chosen moments. LoadCat builds the scene around a
 * component given as text, and the tests then let time pass and compare the tail and face with
 * their rest pose. Keyed positions and rotations are added to that pose and scales multiply it, so
 * the expected numbers combine both.
 */
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "support/scene_test.h"

namespace kk {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
constexpr float kClose = 2e-3f;

struct Bell : Component {
  // The clips call this by the text Bell.Ring, which the registration below makes possible.
  void Ring() { ++rings; }
  int rings = 0;
};
KK_CLASS(Bell, Component, Ring);

class AnimationTest : public test::SceneTest {
 protected:
  // A cat whose tail rests at (1, 2), turned by 10 degrees and at twice its size.
  template <class T>
  Ref<T> LoadCat(const std::string& component) {
    // The component starts on the third line of the text, which is why the test of mistakes looks
    // for ':3: '. Further lines of a component must bring their own indentation.
    Load("objects:\n  Cat:\n    " + component + R"(
    children:
      Tail: {position: [1, 2], rotation: 10, scale: 2}
      Face: {sprite: Calm}
      Star: {active: false})");
    tail = Find("Tail");
    face = Find<SpriteRenderer>("Face");
    return Find<T>("Cat");
  }

  // Initialised before any test body runs, so the sprites exist when a scene names them.
  const Sprite calm = AddSprite("Calm"), happy = AddSprite("Happy");
  Ref<Object> tail;
  Ref<SpriteRenderer> face;
};

TEST_F(AnimationTest, KeysAreOffsetsFromTheRestPoseWhichReturnsWithTheNextState) {
  const auto animator = LoadCat<Animator>(R"(Animator: {states: {
      idle: {loop: true, Tail: {x: [0, 1, 0]}},
      win: {next: idle, ease: Linear, Tail: {y: {2: 4}, rotation: [0, 40], scale: [1, [2, 3]]},
            Face: {sprite: {0.5: Happy}, alpha: [1, 0]}, Star: {active: true}}}})");
  Pass(1.5f);
  // Without other times a clip lasts one second and its listed keys are spread evenly, so 1.5
  // seconds is the middle of the second round: 1 at rest plus 1.
  EXPECT_NEAR(tail->LocalPosition().x, 2, kClose);

  animator->Play("win");
  Pass(0.25f);
  EXPECT_EQ(face->sprite, calm);
  Pass(0.75f);
  // The key at 2 makes this clip two seconds long, so after one second each value is halfway: y is
  // 2 + 2, the angle 10 + 20, and the scale 2 times (1.5, 2).
  EXPECT_LT(Distance(tail->LocalPosition(), Vec3(1, 4, 0)), kClose);
  EXPECT_NEAR(tail->LocalAngle(), 30, kClose);
  EXPECT_LT(Distance(tail->LocalScale(), Vec3(3, 4, 2)), kClose);
  EXPECT_EQ(face->sprite, happy);
  EXPECT_NEAR(face->color.a, 0.5f, kClose);
  EXPECT_TRUE(Find("Star")->IsActive());

  Pass(1.5f);
  EXPECT_EQ(animator->CurrentState(), "idle");
  // The win ended half a second ago, and idle does not key y, the face or the star, so they are
  // back exactly at rest.
  EXPECT_EQ(tail->LocalPosition().y, 2);
  EXPECT_EQ(face->sprite, calm);
  EXPECT_EQ(face->color.a, 1);
  EXPECT_FALSE(Find("Star")->IsActive());
  EXPECT_THROW(animator->Play("wim"), Error);
}

TEST_F(AnimationTest, CodeMayMoveWhatIsAnimated) {
  const auto animator = LoadCat<Animator>(R"(Animator: {states: {
      idle: {loop: true, Tail: {y: [0, 1, 0]}}, up: {Tail: {y: 1}}}})");
  Pass(0.25f);
  tail->SetLocalPosition(Vec2(5, 7));
  Pass(0.25f);
  // The position set by code becomes the new rest position, and the offset of 1 at half a second
  // comes on top of it.
  EXPECT_LT(Distance(tail->LocalPosition(), Vec3(5, 8, 0)), kClose);

  animator->Play("up");
  Pass(2);
  tail->SetLocalPosition(Vec2(0, 0));
  // The state has run out, so it no longer writes and the tail stays where code put it.
  Step(2);
  EXPECT_EQ(tail->LocalPosition(), Vec3(0));
}

TEST_F(AnimationTest, EventsComeOncePerLoopAtTheAnimatorsSpeedAndInCopiesToo) {
  const auto animator = LoadCat<Animator>(R"(Bell: {}
    Animator: {speed: 2, states: {
      idle: {loop: true, length: 1, events: {0: Bell.Ring, 0.5: Bell.Ring}, Tail: {x: [0, 1]}}}})");
  const Ref<Animator> copy = Instantiate(animator);
  animator->SetEnabled(false);
  Pass(1.1f);
  // At speed 2 the 1.1 seconds cover 2.2 of the clip, with events at 0, 0.5, 1, 1.5 and 2. They
  // ring the bell of the copy, not that of the original, which is disabled.
  EXPECT_EQ(copy->Get<Bell>()->rings, 5);
  EXPECT_GT(copy->object()->Find("Tail")->LocalPosition().x, 1);
  EXPECT_EQ(animator->Get<Bell>()->rings, 0);
  EXPECT_EQ(tail->LocalPosition().x, 1);
}

TEST_F(AnimationTest, MistakesInClipsAreRefusedWithTheirLine) {
  // Each clip goes with a part of the message it must cause; for a misspelled name that is mostly
  // the suggested right one.
  const std::pair<std::string, std::string> cases[] = {
      {"Tial: {x: 1}", "Tial"},
      {"Tail: {rotaton: 1}", "rotation"},
      {"Tail: {alpha: 0}", "has no alpha"},
      {"Tail: {x: {1: 0, 0.5: 1}}", "must rise"},
      {"Tail: {x: {1 OutBak: 0}}", "OutBack"},
      {"length: 1, Tail: {x: {2: 0}}", "outside"},
      {"next: idel", "did you mean 'idle'"},
  };
  for (const auto& [clip, message] : cases) {
    const auto load = [this, text = clip] {
      LoadCat<Animator>("Animator: {states: {idle: {" + text + "}}}");
    };
    EXPECT_THAT(load,
                ThrowsMessage<Error>(::testing::AllOf(HasSubstr(":3: "), HasSubstr(message))));
  }
}

// The two animations share only the x of the tail, so the tests can tell what a higher track
// covers and what shows through. A mix of 0 makes changes immediate unless a test gives a
// duration.
constexpr const char* kSkeleton = R"(Skeleton: {defaultMix: 0, animations: {
      walk: {ease: Linear, Tail: {x: [0, 1], y: 1}},
      wag: {ease: Linear, Tail: {x: [4, 6]}, Face: {sprite: Happy}}}})";

TEST_F(AnimationTest, AHigherTrackHidesWhatItKeysUntilItIsMixedOut) {
  AnimationTracks& state = LoadCat<Skeleton>(kSkeleton)->state;
  // Held at its first key, it keeps the tail at (1, 3), which makes the share of the upper track
  // easy to read.
  state.SetAnimation(0, "walk", true)->timeScale = 0;
  state.SetAnimation(1, "wag", false);
  state.AddEmptyAnimation(1, 1);
  Pass(0.5f);
  // The upper track gives x = 1 + 5 halfway through; y is not keyed there and still comes from
  // walk.
  EXPECT_LT(Distance(tail->LocalPosition(), Vec3(6, 3, 0)), kClose);
  Pass(1);
  // Wag ended at one second on x = 7, and half of the one-second mix brings it halfway to 1.
  EXPECT_NEAR(tail->LocalPosition().x, 4, 0.11f);
  Pass(0.6f);
  EXPECT_EQ(tail->LocalPosition(), Vec3(1, 3, 0));
  EXPECT_EQ(state.Current(1), nullptr);
}

TEST_F(AnimationTest, AQueuedAnimationWaitsForTheEndOfTheLoop) {
  const auto skeleton = LoadCat<Skeleton>(kSkeleton);
  skeleton->timeScale = 4;
  skeleton->state.timeScale = 0.5f;
  int loops = 0;
  const auto walk = skeleton->state.SetAnimation(0, "walk", true);
  walk->completed.Add([&] { ++loops; });
  Pass(0.75f);
  // The two scales multiply to 2. The track time runs on past the loop's length of 1.
  EXPECT_NEAR(walk->trackTime, 1.5f, kClose);

  skeleton->state.AddAnimation(0, "wag", true);
  Pass(0.2f);
  // The track is at 1.9, just short of the end of its second round; the switch comes at 2, which
  // leaves 0.5 for wag.
  EXPECT_EQ(skeleton->state.Current(0), walk);
  Pass(0.3f);
  EXPECT_EQ(skeleton->state.Current(0)->name, "wag");
  EXPECT_NEAR(skeleton->state.Current(0)->trackTime, 0.5f, kClose);
  EXPECT_EQ(loops, 2);

  skeleton->ClearState();
  EXPECT_EQ(tail->LocalPosition(), Vec3(1, 2, 0));
}

TEST_F(AnimationTest, BonesAndMaterialsCanBeOverridden) {
  const auto skeleton = LoadCat<Skeleton>(kSkeleton);
  skeleton->object()->SetPosition(Vec2(10, 0));
  // Runs after the pose has been applied, so it wins over walk; the place is relative to the cat,
  // hence 13 in the world.
  skeleton->updated.Add([=] { skeleton->SetBonePosition(skeleton->FindBone("Tail"), {3, 3}); });
  skeleton->AddMaterialOverride(calm, {.color = colors::kRed});
  EXPECT_THROW(skeleton->AddMaterialOverride(calm, {}), Error);
  skeleton->Play("walk");
  Pass(0.5f);
  EXPECT_EQ(tail->Position2D(), Vec2(13, 3));
  EXPECT_EQ(face->material.color, colors::kRed);

  skeleton->Play("wag");
  // The skeleton is destroyed from within its own callback, so its update must cope with
  // disappearing halfway.
  skeleton->state.Current(0)->completed.Add([=] { DestroyNow(skeleton->object()); });
  Step();
  // The override belongs to the calm sprite and ends when wag shows the happy one.
  EXPECT_EQ(face->material.color, colors::kWhite);
  Pass(1.1f);
  EXPECT_FALSE(skeleton);
}

TEST_F(AnimationTest, ASkeletonOnACanvasDrivesImages) {
  Load(R"(
objects:
  Canvas:
    Canvas: {}
    children:
      Flower:
        Skeleton: {start: sway, animations: {sway: {Head: {x: [0, 80], alpha: 0.5, sprite: Happy}}}}
        children:
          Head: {RectTransform: {}, Image: {sprite: Calm}})");
  // The clip lasts one second and does not loop, so its last pose is held.
  Pass(1.5f);
  EXPECT_NEAR(Find("Head")->LocalPosition().x, 80, kClose);
  EXPECT_EQ(Find<Image>("Head")->sprite, happy);
  EXPECT_EQ(Find<Image>("Head")->color.a, 0.5f);
}

}  // namespace
}  // namespace kk
