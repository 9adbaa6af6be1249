#include "levels/tarrow/lint_roller/lint_roller.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "levels/level_test.h"

namespace kk::Tarrow::Game::Level43 {
namespace {

class LintRoller : public test::LevelTest {
 protected:
  static Ref<Level43> Level() { return Find<Level43>("/Stage"); }
  static Ref<Level43Cat> Cat() { return Find<Level43Cat>("/cat"); }
  static Ref<Level43Tool> Tool() { return Find<Level43Tool>("/tool"); }
  static Ref<Object> Shirt() { return Find("/cat/shirt"); }
  static Ref<Object> Face() { return Find("/tool/tool-roll"); }
  static int TuftsLeft() { return Shirt()->ChildCount(); }
  static int TuftsOnRoller() { return Find("/tool/tool-roll/Lint")->ChildCount(); }

  // Drops the cat as a hand would have brought it there.
  static void DropCatAt(Vec2 at) {
    Cat()->object()->SetPosition(Vec3(at, 0));
    Cat()->onDrop();
  }

  static void SitCat(Hand& hand) {
    DropCatAt(Cat()->trCarpet->Position2D());
    hand.Wait(0.3f);
  }

  // Rolls over one tuft after another, until the shirt is bare.
  static void ClearShirt(Hand& hand) {
    for (int frames = 0; TuftsLeft() > 0 && frames < 200; ++frames) {
      Roll(Shirt()->Child(0)->Position2D());
      hand.Wait(Hand::kFrame);
    }
    ASSERT_EQ(TuftsLeft(), 0);
  }

  // Puts the roller's face where it is told, as a drag would.
  static void Roll(Vec2 faceAt) { Tool()->OnMove(Vec3(faceAt - Face()->Position2D(), 0)); }
};

TEST_F(LintRoller, TheRollerRefusesToMoveUntilTheCatSitsOnTheCarpet) {
  Hand& hand = Play("Level43");
  const Vec3 home = Tool()->object()->Position();
  hand.Press(Face());
  hand.MoveBy({-2, -3});
  EXPECT_FALSE(Level()->gobTouchSelected);
  hand.Release();
  hand.Wait(0.5f);
  EXPECT_LT(Distance(Tool()->object()->Position(), home), 0.01f);

  SitCat(hand);
  ASSERT_TRUE(hand.Grab(Tool()));
  hand.MoveBy({-2, -3});
  EXPECT_GT(Distance(Tool()->object()->Position(), home), 3);
}

// The carpet takes a cat dropped strictly within a unit; it sits there for good. Elsewhere it goes
// home.
TEST_F(LintRoller, ACatDroppedWithinAUnitOfTheCarpetSitsThereForGood) {
  struct Case {
    Vec2 off;
    bool sits;
  };
  for (const Case& c : {Case{{0.6f, -0.7f}, true}, Case{{0.99f, 0}, true}, Case{{1, 0}, false},
                        Case{{0, 2.5f}, false}}) {
    Hand& hand = Play("Level43");
    const Vec2 carpet = Cat()->trCarpet->Position2D(), home = Cat()->object()->Position2D();
    DropCatAt(carpet + c.off);
    hand.Wait(0.3f);
    EXPECT_EQ(Level()->isCatToSlot, c.sits) << c.off.x << ", " << c.off.y;
    EXPECT_LT(Distance(Cat()->object()->Position2D(), c.sits ? carpet : home), 0.01f);
  }

  Hand& hand = Play("Level43");
  SitCat(hand);
  const Vec2 sitting = Cat()->object()->Position2D();
  hand.Drag(Cat(), Vec2(-2, 3));
  hand.Wait(0.3f);
  EXPECT_LT(Distance(Cat()->object()->Position2D(), sitting), 0.01f);
  EXPECT_FALSE(Level()->gobTouchSelected);

  // Sitting, it purrs every 7 s.
  int purrs = 0;
  audio::SetListener([&](const audio::Played& played) { purrs += played.clip == Cat()->catIdle; });
  Cat()->time = 0;
  hand.Wait(6.9f);
  EXPECT_EQ(purrs, 0);
  hand.Wait(0.2f);
  EXPECT_EQ(purrs, 1);
  hand.Wait(7);
  EXPECT_EQ(purrs, 2);
  audio::SetListener(nullptr);
}

// Tufts touched together come away over the following frames, three a frame at most, each
// landing on the face just where it was touched. The last one ends the level, once, 2 s later.
TEST_F(LintRoller, TuftsComeAwayUnderTheRollerAFewAFrameAndABareShirtEndsTheLevel) {
  Hand& hand = Play("Level43");
  SitCat(hand);
  const auto tufts = Shirt()->Children();
  std::vector<float> xs;
  for (const auto& tuft : tufts) xs.push_back(tuft->Position().x);

  const Vec2 middle = Shirt()->Position2D();
  Roll(middle);
  int before = TuftsLeft();
  int mostAFrame = 0;
  for (int frame = 0; frame < 10; ++frame) {
    hand.Wait(Hand::kFrame);
    mostAFrame = std::max(mostAFrame, before - TuftsLeft());
    before = TuftsLeft();
  }
  EXPECT_EQ(mostAFrame, Level43ToolRoll::kPicksPerFrame);
  EXPECT_GT(TuftsOnRoller(), Level43ToolRoll::kPicksPerFrame);
  for (size_t i = 0; i < tufts.size(); ++i) {
    if (tufts[i]->Parent() == Shirt()) continue;
    EXPECT_NEAR(tufts[i]->Position().x, xs[i], 0.01f) << tufts[i]->name;
    EXPECT_FALSE(tufts[i]->Get<CircleCollider2D>()->Enabled());
  }

  ClearShirt(hand);
  hand.Wait(1.8f);
  EXPECT_FALSE(IsEnding());
  EXPECT_TRUE(hand.WaitUntil(IsEnding, 0.4f));
}

// The tufts on the roller roll round with it, by each move in y, while it rolls on the shirt.
TEST_F(LintRoller, TuftsOnTheRollerTravelWithTheRollOnlyOnTheShirt) {
  Hand& hand = Play("Level43");
  SitCat(hand);
  const auto tuft = Shirt()->Child(0);
  Roll(tuft->Position2D());
  hand.Wait(0.1f);
  ASSERT_EQ(tuft->Parent(), Find("/tool/tool-roll/Lint"));

  Tool()->onDrop();
  const float y = tuft->LocalPosition().y;
  hand.Wait(0.2f);
  EXPECT_EQ(tuft->LocalPosition().y, y) << "still when the roller is let go";

  Tool()->OnMove({0, 0.02f, 0});
  hand.Wait(0.2f);
  EXPECT_GT(tuft->LocalPosition().y, y + 0.1f);

  Tool()->onDrop();
  Roll({0, 6});
  const float off = tuft->LocalPosition().y;
  Tool()->OnMove({0, 0.02f, 0});
  hand.Wait(0.2f);
  EXPECT_EQ(tuft->LocalPosition().y, off) << "off the shirt";
}

TEST_F(LintRoller, TheRollingSoundNeedsAQuickRollOnTheShirtAndNeverOverlapsItself) {
  struct Case {
    const char* name;
    Vec2 faceAt;  // from the shirt's middle
    float dy;
    bool sounds;
  };
  for (const Case& c : {Case{"a quick roll on the shirt", {0, 0}, -0.06f, true},
                        Case{"a slow roll on the shirt", {0, 0}, 0.05f, false},
                        Case{"a quick roll off the shirt", {0, 6}, 0.2f, false}}) {
    Hand& hand = Play("Level43");
    SitCat(hand);
    Roll(Shirt()->Position2D() + c.faceAt);
    hand.Wait(Hand::kFrame * 2);
    Tool()->OnMove({0, c.dy, 0});
    EXPECT_EQ(Tool()->isPlayingRoller, c.sounds) << c.name;
  }

  // A second quick roll while it sounds starts no second sound: it ends a clip's length after the
  // first.
  Hand& hand = Play("Level43");
  SitCat(hand);
  Roll(Shirt()->Position2D());
  hand.Wait(Hand::kFrame * 2);
  Tool()->OnMove({0, 0.2f, 0});
  const float length = Tool()->rollerRun->length;
  hand.Wait(length / 2);
  Tool()->OnMove({0, -0.2f, 0});
  hand.Wait(length / 2 + 0.05f);
  EXPECT_FALSE(Tool()->isPlayingRoller);
}

TEST_F(LintRoller, TheCatComplainsOnceInAWhileHoweverOftenTheRollerBumpsIt) {
  Hand& hand = Play("Level43");
  const auto cat = Cat();
  cat->CatAngry();
  EXPECT_TRUE(cat->isCatAngry);
  hand.Wait(1.1f);
  EXPECT_TRUE(cat->isCatAngry);
  hand.Wait(0.2f);
  EXPECT_FALSE(cat->isCatAngry);

  SitCat(hand);
  Roll(Vec2(Find("/cat")->TransformPoint(Vec3(0, 1.9f, 0))));  // the face on its chin
  hand.Wait(Hand::kFrame * 2);
  EXPECT_TRUE(cat->isCatAngry);
}

// The end is timed in real time: it comes through a pause, and never into the next level.
TEST_F(LintRoller, TheBareShirtEndsTheLevelThroughAPauseButNotTheNextOne) {
  for (const bool reload : {false, true}) {
    Hand& hand = Play("Level43");
    SitCat(hand);
    ClearShirt(hand);
    if (reload) {
      session().Enter("Level43");
      session().hand().Wait(3);
      EXPECT_FALSE(IsEnding());
    } else {
      Time::SetScale(0);
      EXPECT_TRUE(hand.WaitUntil(IsEnding, 3));
      Time::SetScale(1);
    }
  }
}

}  // namespace
}  // namespace kk::Tarrow::Game::Level43
