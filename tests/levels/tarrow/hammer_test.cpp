#include "levels/tarrow/hammer/hammer.h"

#include <cmath>

#include "engine/physics2d/rigidbody.h"
#include "levels/level_test.h"

namespace kk::Tarrow::Game::Level3 {
namespace {

class Hammer : public test::LevelTest {
 protected:
  static Ref<Object> Screw() { return Find("/Screw"); }
  static float HeadY() { return Find("/Screw/HeadScrew")->Position().y; }
  static Ref<Level3HammerControll> Control(const char* hammer) {
    return Find<Level3HammerControll>(hammer);
  }

  // Lifts a hammer by its head to `height` over the screw's head, its own head over the screw,
  // and lets it go. Returns the blow it carries.
  static float Drop(Hand& hand, const std::string& hammer, float height) {
    const auto object = Find(hammer);
    EXPECT_TRUE(hand.Grab(Find(hammer + "/Rectangle")));
    const Vec2 aim(Screw()->Position().x + 0.85f, HeadY() + height);
    hand.MoveBy(aim - Vec2(object->Position()), 3);
    hand.Wait(0.1f);
    hand.Release();
    const float blow = object->Get<Level3HammerControll>()->force;
    hand.Wait(1.5f);
    return blow;
  }
};

// The blow grows with the height; only one of more than 4000 moves the screw.
TEST_F(Hammer, ABlowMovesTheScrewOnlyWhenItIsHardEnough) {
  struct Case {
    const char* hammer;
    float height, perHeight;
    bool drives;
  };
  for (const Case& c :
       {Case{"/HammerSmall", 0.9f, -4000, false}, Case{"/HammerBig", 0.9f, -7000, true},
        Case{"/HammerSmall", 4, -4000, true}}) {
    Hand& hand = Play("Level3");
    const float before = Screw()->Position().y;
    const float blow = Drop(hand, c.hammer, c.height);
    EXPECT_NEAR(blow, c.perHeight * c.height, -0.15f * c.perHeight) << c.hammer << c.height;
    const float driven = before - Screw()->Position().y;
    if (c.drives) {
      EXPECT_NEAR(driven, -blow * 0.000006f, 0.001f) << c.hammer << c.height;
    } else {
      EXPECT_EQ(driven, 0) << c.hammer << c.height;
    }
    EXPECT_EQ(Control(c.hammer)->force, 0) << "the screw takes the whole blow";
  }
}

TEST_F(Hammer, APressOffTheHammersWakesNoneAndAHeldHammerStaysAboveTheBench) {
  Hand& hand = Play("Level3");
  hand.Drag(Vec2(0, 3), Vec2(1, 1));
  hand.Wait(1);
  for (const char* hammer : {"/HammerSmall", "/HammerBig"}) {
    EXPECT_FALSE(Control(hammer)->isHammerActive) << hammer;
    EXPECT_TRUE(Find<Rigidbody2D>(hammer)->IsKinematic()) << hammer;
  }

  struct Case {
    const char* hammer;
    float floor;
  };
  for (const Case& c : {Case{"/HammerSmall", -4.1f}, Case{"/HammerBig", -4.2f}}) {
    ASSERT_TRUE(hand.Grab(Find(std::string(c.hammer) + "/Hilt")));
    hand.MoveBy(Vec2(0, c.floor - 1 - Find(c.hammer)->Position().y), 3);
    hand.Wait(0.1f);
    EXPECT_NEAR(Find(c.hammer)->Position().y, c.floor, 0.001f) << c.hammer;
    EXPECT_FALSE(Control(c.hammer)->collider2D->isTrigger) << "it is solid once picked";
    hand.Release();
    hand.Wait(1);
  }
}

// A hammer caught while it falls goes no further than the finger takes it.
TEST_F(Hammer, AHammerCaughtInItsFallStaysInTheHand) {
  Hand& hand = Play("Level3");
  const auto big = Find("/HammerBig");
  ASSERT_TRUE(hand.Grab(Find("/HammerBig/Rectangle")));
  hand.MoveBy(Vec2(1, 6), 3);
  hand.Release();
  hand.Wait(0.2f);
  ASSERT_LT(big->Get<Rigidbody2D>()->Velocity().y, -1) << "it falls";
  ASSERT_TRUE(hand.Grab(Find("/HammerBig/Rectangle")));
  const Vec2 caught(big->Position());
  hand.Wait(0.5f);
  EXPECT_NEAR(Distance(Vec2(big->Position()), caught), 0, 0.05f);
  hand.Release();
}

// A hammer resting on the screw and struck by the other drives it, but never home: only a
// direct blow does.
TEST_F(Hammer, OnlyADirectBlowDrivesTheScrewHome) {
  Hand& hand = Play("Level3");
  Screw()->SetPosition(Vec3(0, -6.8f, 0));
  Drop(hand, "/HammerSmall", 0.5f);
  ASSERT_NEAR(Find("/HammerSmall")->Position().x, 0.85f, 0.3f) << "it rests on the screw";
  Drop(hand, "/HammerBig", 7);
  EXPECT_NEAR(Screw()->Position().y, -6.9f, 0.001f);
  EXPECT_FALSE(IsEnding());

  ASSERT_TRUE(hand.Grab(Find("/HammerSmall/Hilt")));
  hand.MoveBy(Vec2(2, 1), 3);
  hand.Release();
  hand.Wait(1);
  Drop(hand, "/HammerBig", 7);
  EXPECT_LT(Screw()->Position().y, Level3::kDrivenBelow);
  EXPECT_TRUE(IsEnding());
}

// The screw's head is round: a hammer let go with its head mostly over it rests there, and one
// let go with its head mostly beside it slides off onto the wood instead of hanging on the edge.
TEST_F(Hammer, AHammerRestsOnTheScrewsHeadOnlyWhenMostlyOverIt) {
  struct Case {
    const char* hammer;
    float beside;
    bool rests;
  };
  for (const Case& c : {Case{"/HammerBig", 0.3f, true}, Case{"/HammerBig", 0.6f, false},
                        Case{"/HammerBig", -0.6f, false}, Case{"/HammerSmall", 0.25f, true},
                        Case{"/HammerSmall", 0.5f, false}}) {
    Hand& hand = Play("Level3");
    const auto object = Find(c.hammer);
    ASSERT_TRUE(hand.Grab(Find(std::string(c.hammer) + "/Rectangle")));
    const Vec2 aim(Screw()->Position().x + 0.85f + c.beside, HeadY() + 0.6f);
    hand.MoveBy(aim - Vec2(object->Position()), 3);
    hand.Wait(0.1f);
    hand.Release();
    hand.Wait(2);
    const float off = object->Position().x - 0.85f - Screw()->Position().x;
    EXPECT_EQ(object->Position().y > HeadY(), c.rests) << c.hammer << " " << c.beside;
    if (!c.rests) EXPECT_GT(std::abs(off), 0.9f) << c.hammer << " " << c.beside << ": clear of it";
  }
}

}  // namespace
}  // namespace kk::Tarrow::Game::Level3
