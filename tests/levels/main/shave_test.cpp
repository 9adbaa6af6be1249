/*
 * Plays Level52 by passing the razor's blade over hairs, and checks when the face counts as shaven
 * and what then happens to the razor. Hairs lists the objects hanging under the distributors at
 * the moment of the call, and ShaveOff carries the blade over such a list. The list does not
 * follow later changes, so the tests call Hairs again to see what is left.
 */
#include "levels/main/shave/shave.h"

#include "engine/audio/audio_source.h"
#include "engine/physics2d/rigidbody.h"
#include "levels/level_test.h"

namespace kk {
namespace {

class Shave : public test::LevelTest {
 protected:
  void SetUp() override { Play("Level52"); }

  Hand& hand() { return session().hand(); }
  static Ref<Level52> level() { return FindFirst<Level52>(); }
  static Ref<Object> razor() { return level()->razor->object(); }
  static Ref<Object> blade() { return razor()->Child(0); }

  static std::vector<Ref<Object>> Hairs() {
    std::vector<Ref<Object>> hairs;
    for (const auto distributor : level()->hairDistributor) {
      for (const auto hair : distributor->object()->Children()) hairs.push_back(hair);
    }
    return hairs;
  }

  // Takes the razor and passes its blade over these hairs, and then lets go or not.
  void ShaveOff(const std::vector<Ref<Object>>& hairs, bool letGo = true) {
    ASSERT_TRUE(hand().Grab(razor()));
    for (const auto hair : hairs) {
      // The list was made before the first stroke, so by its turn a hair may be gone or already
      // falling, no longer kinematic. Both are passed over.
      if (hair && hair->Get<Rigidbody2D>()->IsKinematic()) hand().Carry(blade(), hair->Position());
    }
    if (letGo) hand().Release();
  }
};

TEST_F(Shave, OneHairLeftIsNotAShaveAndTheRazorStaysWhereItWasLeft) {
  auto hairs = Hairs();
  ASSERT_GT(hairs.size(), 10);
  const Vec2 lone = hairs.back()->Position2D();
  hairs.pop_back();
  // Keeps the blade's targets at least 0.8 units from the spared hair, so that a stroke aimed at a
  // neighbour does not take it too.
  std::erase_if(hairs, [&](Ref<Object> hair) { return Distance(hair->Position2D(), lone) < 0.8f; });
  ShaveOff(hairs);
  hand().Wait(2);
  EXPECT_FALSE(IsEnding());
  EXPECT_GE(Hairs().size(), 1);
  EXPECT_NE(razor()->LocalPosition(), level()->razorOriPos);
  EXPECT_TRUE(level()->razor->Enabled());
}

TEST_F(Shave, ACutHairCountsUntilItHasFallenAway) {
  ShaveOff(Hairs());
  EXPECT_FALSE(IsEnding()) << "The last hairs are still falling.";
  ASSERT_TRUE(hand().WaitUntil(IsEnding, 3));
  EXPECT_THAT(Hairs(), ::testing::IsEmpty());
}

TEST_F(Shave, AShavenFaceSendsTheRazorHomeAndLocksIt) {
  ShaveOff(Hairs(), false);
  // Still held when the last hair has gone: the level lets go of it.
  ASSERT_TRUE(hand().WaitUntil(IsEnding, 3));
  EXPECT_FALSE(level()->razor->IsDragging());
  EXPECT_FALSE(level()->razor->Enabled());
  EXPECT_FALSE(razor()->Get<AudioSource>()->IsPlaying()) << "the rasp outlasts the stubble";
  // The hand has not been lifted yet, so this would shift the razor if the level had not ended the
  // drag itself.
  hand().MoveBy(Vec2(-2, -2));
  hand().Release();
  hand().Wait(Level52::kHomeSeconds);
  EXPECT_EQ(razor()->LocalPosition(), level()->razorOriPos);

  hand().Drag(razor(), Spot(Vec2(0, 0)));
  EXPECT_EQ(razor()->LocalPosition(), level()->razorOriPos);
}

}  // namespace
}  // namespace kk
