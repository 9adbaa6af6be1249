/*
 * Watches the four ducks of Level54 and taps them, checking the waves, the hammer, the catches and
 * the win. The level keeps its state in arrays that share the duck's index, so one number from
 * WaitForDuck leads to the duck, its hole, its hammer and its canClick flag. A tap while canClick
 * is set is a catch and uses up the hole; before that it only swings the hammer. The listener set
 * in SetUp gathers the clips that Heard counts.
 */
#include "levels/main/whack_a_duck/whack_a_duck.h"

#include <set>

#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"
#include "levels/level_test.h"

namespace kk::WqScripts {
namespace {

class WhackADuck : public test::LevelTest {
 protected:
  void SetUp() override {
    Play("Level54");
    // Captures a share of the list and not the fixture, so it does not depend on the test object
    // still being there when a clip plays.
    audio::SetListener(
        [sounds = sounds](const audio::Played& played) { sounds->push_back(played.clip); });
  }

  Hand& hand() { return session().hand(); }
  static Ref<Level54> Level() { return Find<Level54>("/Stage"); }
  static int Out() { return static_cast<int>(std::ranges::count(Level()->startDuck, true)); }
  int Heard(const AudioClip& clip) const {
    return static_cast<int>(std::ranges::count(*sounds, clip));
  }
  // The first duck out that `ready` holds for.
  int WaitForDuck(const std::function<bool(int)>& ready) {
    // Stays -1 if no duck fits before the wait runs out, so callers must check it before using it
    // as an index. If several fit in the same look, the highest index is returned.
    int found = -1;
    hand().WaitUntil([&] {
      for (int i = 0; i < 4; ++i) {
        if (Level()->startDuck[i] && ready(i)) found = i;
      }
      return found >= 0;
    });
    return found;
  }
  void Tap(int duck) {
    const Ref<Object> look = Level()->duck[duck];
    // The spot is worked out from the duck as it moves, 1.1 above its object, so the tap does not
    // land where the duck used to be.
    hand().TapAt(Spot::Moving([look] { return look->Position2D() + Vec2(0, 1.1f); }));
  }
  // How far the duck is beneath its hole's position: large while it is low, close to 0 at the top.
  static float Below(int duck) {
    return Level()->currentHole[duck]->Position().y - Level()->duck[duck]->Position().y;
  }

  std::shared_ptr<std::vector<AudioClip>> sounds = std::make_shared<std::vector<AudioClip>>();
};

TEST_F(WhackADuck, DucksComeOutInWavesAfterAQuietTimeAndNeverShareAHole) {
  hand().Wait(2.5f);
  EXPECT_EQ(Out(), 0) << "three seconds of quiet first";
  int most = 0;
  for (int frames = 0; frames < 60 * 12; ++frames) {
    hand().Wait(Hand::kFrame);
    std::set<std::string> holes;
    for (int i = 0; i < 4; ++i) {
      if (Level()->startDuck[i]) holes.insert(Level()->currentHole[i]->Path());
    }
    // Two ducks in one hole would add the same path twice, and the set would then be smaller than
    // the number of ducks out.
    ASSERT_EQ(static_cast<int>(holes.size()), Out());
    most = std::max(most, Out());
  }
  EXPECT_GE(most, 3) << "a wave";
  EXPECT_EQ(Level()->countDuck, 0);
}

TEST_F(WhackADuck, ATapOnARisingDuckOnlySwingsAndOneOnTheWayDownCatchesIt) {
  const int duck = WaitForDuck([](int i) { return Below(i) > 1; });
  ASSERT_GE(duck, 0);
  Tap(duck);
  EXPECT_TRUE(Level()->hammer[duck]->ActiveSelf());
  EXPECT_EQ(Heard(Level()->throwHammer), 1);
  hand().Wait(0.2f);
  EXPECT_EQ(Heard(Level()->pongHammer), 0) << "it was still rising when the swing ended";
  EXPECT_EQ(Level()->countDuck, 0);

  // Noted before the catch, which takes the hole out of holeTf. Its mask goes too, so both lists
  // shrink from 12 to 11.
  const Ref<Object> hole = Level()->currentHole[duck];
  ASSERT_TRUE(hand().WaitUntil([&] { return Level()->canClick[duck]; }));
  Tap(duck);  // no second swing, but a catch
  hand().Wait(0.15f);
  EXPECT_EQ(Heard(Level()->throwHammer), 1);
  EXPECT_EQ(Level()->countDuck, 1);
  EXPECT_EQ(std::ranges::count(Level()->holeTf, hole), 0) << "its hole is used up";
  EXPECT_EQ(Level()->holeTf.size(), 11);
  EXPECT_EQ(Level()->maskHole.size(), 11);
  EXPECT_TRUE(Level()->duckState[duck].second->ActiveSelf()) << "the hit look";

  // Once this duck is back in the sand, the hole never has another.
  hand().Wait(0.5f);
  for (int frames = 0; frames < 60 * 15; ++frames) {
    hand().Wait(Hand::kFrame);
    for (int i = 0; i < 4; ++i)
      ASSERT_FALSE(Level()->startDuck[i] && Level()->currentHole[i] == hole);
  }
}

TEST_F(WhackADuck, ASwingThatEndsOnADuckAtTheTopPongs) {
  // Picks a duck less than 0.06 from the top that cannot be caught yet, so that it is up when the
  // swing ends.
  const int duck =
      WaitForDuck([](int i) { return !Level()->canClick[i] && Below(i) < 0.06f && Below(i) > 0; });
  ASSERT_GE(duck, 0);
  Tap(duck);
  hand().Wait(0.15f);
  EXPECT_EQ(Heard(Level()->pongHammer), 1);
  EXPECT_EQ(Level()->countDuck, 0) << "a swing is not a catch";
}

TEST_F(WhackADuck, ADuckInAHoleAtHeightZeroComesForwardAndGoesBackAfter) {
  // All holes are moved, as it is not known which one the next duck will take.
  for (const auto& hole : Level()->holeTf) hole->SetPosition(Vec2(hole->Position().x, 0));
  const int duck = WaitForDuck([](int) { return true; });
  ASSERT_GE(duck, 0);
  const auto orders = [&] {
    std::vector<int> found;
    for (const auto& look : Level()->duck[duck]->GetAllInChildren<SpriteRenderer>(Among::All)) {
      found.push_back(look->sortingOrder);
    }
    return found;
  };
  // Both sprites are 50 higher than their usual 101 and 102, which keeps their order among
  // themselves.
  EXPECT_THAT(orders(), ::testing::ElementsAre(151, 152));
  ASSERT_TRUE(hand().WaitUntil([&] { return !Level()->startDuck[duck]; }));
  EXPECT_THAT(orders(), ::testing::ElementsAre(101, 102));
}

TEST_F(WhackADuck, NearTheEndOnlyAsManyDucksComeOutAsHitsAreNeeded) {
  Level()->countDuck = 8;
  int most = 0;
  for (int frames = 0; frames < 60 * 15; ++frames) {
    hand().Wait(Hand::kFrame);
    most = std::max(most, Out());
  }
  // With 8 of the 10 hits made, two are still needed. Equality also demands that two ducks were
  // really out at once.
  EXPECT_EQ(most, 2);
}

TEST_F(WhackADuck, TheTenthCatchWinsAndEveryHoleLeftShowsADuck) {
  const auto solve = playtest::SolverOf("Level54");
  for (int moves = 0; moves < 3000 && Level()->countDuck < 9; ++moves) solve(hand());
  ASSERT_EQ(Level()->countDuck, 9);
  EXPECT_FALSE(IsEnding());
  for (int moves = 0; moves < 3000 && !IsEnding(); ++moves) solve(hand());
  EXPECT_EQ(Level()->countDuck, 10);
  // Each of the ten catches used up one of the 12 holes.
  EXPECT_EQ(Level()->holeTf.size(), 2);
  hand().Wait(1);
  const Sprite sitter = Level()->duckPrefab->Find("Look")->Get<SpriteRenderer>()->sprite;
  for (const auto& hole : Level()->holeTf) {
    int sitters = 0;
    for (const auto& look : FindAll<SpriteRenderer>()) {
      // Adds 1 for a sprite with the prefab's look whose parent is within 0.1 of the hole. A total
      // of 1 rules out both an empty hole and two ducks in one.
      sitters += look->sprite == sitter &&
                 Distance(look->object()->Parent()->Position2D(), hole->Position2D()) < 0.1f;
    }
    EXPECT_EQ(sitters, 1) << hole->Path();
  }
}

}  // namespace
}  // namespace kk::WqScripts
