#include "levels/tarrow/paper_roll/paper_roll.h"

#include "engine/scene/describe.h"
#include "levels/level_test.h"
#include "support/scene_test.h"

namespace kk::Tarrow::Game::Level5 {
namespace {

constexpr float kStart = 85.4f;  // the strip's world y before any pull

using PaperRoll = test::LevelTest;

// Only a downward drag that starts on the paper unrolls it, and then by the drag's length.
TEST_F(PaperRoll, ADownwardDragOnThePaperPullsItByTheDrag) {
  struct Case {
    const char* name;
    Vec2 press, by;
    float pulled;
  };
  for (const Case& c : {Case{"down on the paper", {0, -12}, {0, -6}, 6},
                        Case{"up on the paper", {0, -20}, {0, 6}, 0},
                        Case{"down from the wall above the roll", {0, 16}, {0, -6}, 0}}) {
    Hand& hand = Play("Level5");
    const auto paper = Find("/PaperLine");
    hand.Press(c.press);
    hand.MoveBy(c.by, 0.5f);
    hand.Wait(0.1f);
    hand.Release();
    hand.Wait(0.3f);
    EXPECT_NEAR(paper->Position().y, kStart - c.pulled, 0.3f) << c.name;
  }
}

TEST_F(PaperRoll, TheRollRunsEmptyOnceThePaperPassesItsEndAndThenTheLevelEnds) {
  Hand& hand = Play("Level5");
  const auto level = Find<Level5>("/Stage");
  const auto roll = Find("/Roll");
  for (int flicks = 0; level->isGameActive; ++flicks) {
    ASSERT_LT(flicks, 60) << "the paper never ran out";
    hand.Flick(Vec2(0, -2), Vec2(0, -30));
    hand.Wait(0.1f);
  }
  EXPECT_LT(level->distanceMove, Level5::kEmptyBelow);
  EXPECT_EQ(roll->LocalScale(), Vec3(1, 1, 0));
  EXPECT_FALSE(Find("/Lines")->ActiveSelf());
  EXPECT_FALSE(IsEnding()) << "the roll wobbles first";
  EXPECT_TRUE(hand.WaitUntil(IsEnding, 1.2f));
}

// The level alone, with its events in reach, for releases timed to the frame.
class BareRoll : public Level5 {
 public:
  using Level5::BeganEvent;
  using Level5::MoveEvent;
  using Level5::UpEvent;
};
KK_CLASS(BareRoll, Level5);

class PaperFlick : public test::SceneTest {
 protected:
  void SetUp() override {
    AddSprite("Plain");
    Load(R"(
objects:
  Camera: {z: -10, Camera: {fit: [45, 80]}, children: {WallL: {}, WallR: {}}}
  PaperLine: {layer: Tarrow, at: [0, 85.4], BoxCollider2D: {size: [14, 870], offset: [0, 318]}}
  Roll: {sprite: Plain}
  Lines: {}
  Shadow: {sprite: Plain}
  Stage: {}
)");
    level = Find("Stage")->Add<BareRoll>([](BareRoll& added) {
      added.gobPaperLine = Find("PaperLine");
      added.gpbRoll = Find("Roll");
      added.sprRollRenderer = Find<SpriteRenderer>("Roll");
      added.gobShitLine = Find("Lines");
      added.gobShadowRoll = Find("Shadow");
    });
    Step();
  }

  static Vec2 At(float y) { return Camera::Main()->WorldToScreen(Vec2(0, y)); }

  Ref<BareRoll> level;
};

// A flick throws on by its last speed: d / t units, over 25 t seconds. A release in the very frame
// of the last move counts as one frame, rather than dividing by nothing.
TEST_F(PaperFlick, ThrowsThePaperOnByItsLastSpeed) {
  for (const int framesBetween : {1, 0}) {
    level->distanceMove = kStart;
    level->BeganEvent(At(20));
    Step();
    level->MoveEvent(At(19));
    Step(framesBetween);
    const float before = level->distanceMove;
    level->UpEvent(At(18.8f));

    EXPECT_NEAR(level->distanceMove, before - 12, 0.01f) << framesBetween;
    EXPECT_NEAR(level->timeMove, 25.f / 60, 0.01f) << framesBetween;
    EXPECT_FALSE(level->isTapPaper);
  }
}

TEST_F(PaperFlick, AReleaseThatDidNotMoveSinceTheLastMoveThrowsNothing) {
  level->BeganEvent(At(20));
  Step();
  level->MoveEvent(At(19));
  Step();
  const float before = level->distanceMove;
  level->UpEvent(At(19));
  EXPECT_EQ(level->distanceMove, before);
}

}  // namespace
}  // namespace kk::Tarrow::Game::Level5
