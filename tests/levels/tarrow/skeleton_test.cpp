/*
 * Puts a collapsed skeleton back together by hand and checks the layout data, the snapping of
 * bones, the skull's late fall, the floor and the quake's end. The layout gives each bone's place
 * on the board; the quake then shakes the bones loose, so tests that carry bones first wait for it
 * to finish. A bone's entry in the level's dictionary turns true once it is placed, and the skull,
 * named S, follows rules of its own. Sound, haptics and log output are watched through listeners
 * that must be taken off again.
 */
#include "levels/tarrow/skeleton/skeleton.h"

#include <utility>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/haptics/haptics.h"
#include "levels/level_test.h"

namespace kk::Tarrow::Game::Level34New {
namespace {

class Skeleton : public test::LevelTest {
 protected:
  void TearDown() override {
    // The listener refers to local variables of the test body, which are gone by now, so it must
    // be removed before the base class tears down and could play another sound.
    if (std::exchange(listening_, false)) audio::SetListener(nullptr);
    LevelTest::TearDown();
  }

  static Ref<Level34New> Level() { return Find<Level34New>("/Stage"); }
  static Ref<Level34Bone> Bone(const std::string& name) {
    return Find<Level34Bone>("/Stage/" + name);
  }
  // Where the bone belongs according to the layout, not where it lies now; the depth is dropped.
  static Vec2 Place(const std::string& name) {
    const auto& at = Bone(name)->bone.position;
    return {at[0], at[1]};
  }
  static bool Placed(const std::string& name) { return Level()->dictBone.at(name); }

  // Until every bone but the skull is loose.
  static void WaitForTheQuake(Hand& hand) {
    ASSERT_TRUE(hand.WaitUntil(
        [] {
          const auto& loose = Level()->dictBone;
          // The size is checked first because all_of holds for an empty dictionary and for a
          // partly filled one whose few bones are loose, and would end the wait too early.
          return loose.size() == Level34New::kBones &&
                 std::ranges::all_of(loose, [](const auto& bone) {
                   // The skull is let through unchecked: it stays fixed until enough bones are
                   // back, so waiting for it would run into the timeout.
                   return bone.first == "S" || Bone(bone.first)->rigid->simulated;
                 });
        },
        12));
    hand.Wait(1);  // for them to land
  }

  bool listening_ = false;

  // Lifts the bone and lets it go `miss` to the right of its place.
  static void Carry(Hand& hand, const std::string& name, float miss = 0) {
    ASSERT_TRUE(hand.Grab(Bone(name))) << name;
    hand.Wait(0.15f);
    hand.Carry(Bone(name), Place(name) + Vec2(miss, 0));
    hand.Wait(0.1f);
    hand.Release();
    hand.Wait(0.2f);
  }
};

TEST_F(Skeleton, TheLayoutIsTheBoardAsDrawnAndTheToolPrintsItAgain) {
  Play("Level34");
  const auto records = ReadLayout(Level()->data);
  ASSERT_EQ(records.size(), Level34New::kBones);
  EXPECT_NE(records.front().name, "S") << "the first record falls at once";
  for (const auto& record : records) {
    const Vec3 at = Bone(record.name)->object()->Position();
    EXPECT_LT(Distance(at, Vec3(record.position[0], record.position[1], record.position[2])), 1e-3f)
        << record.name;
  }

  std::string printed;
  // Each logged line replaces the one before, so what remains is the last line that CreateLevel
  // prints. The listener comes off right after the call because it writes to a local.
  log::SetListener([&](log::Level, std::string_view line) { printed = line; });
  Level()->CreateLevel();
  log::SetListener(nullptr);
  auto again = ReadLayout(printed);
  ASSERT_EQ(again.size(), records.size()) << "the board, the ground and nothing else are left out";
  // The two lists may come in different orders. Sorting both by name lets the loop compare them
  // index by index.
  std::ranges::sort(again, {}, &LayoutRecord::name);
  auto sorted = records;
  std::ranges::sort(sorted, {}, &LayoutRecord::name);
  for (size_t i = 0; i < sorted.size(); ++i) {
    EXPECT_EQ(again[i].name, sorted[i].name);
    EXPECT_NEAR(again[i].position[1], sorted[i].position[1], 1e-3f) << sorted[i].name;
  }
}

TEST_F(Skeleton, ABoneClicksInOnlyWhenLetGoWithinReachAndThenStays) {
  // The reach is a squared distance of 0.15, not included: 0.387298346 squares to it exactly.
  for (const auto& [miss, in] : {std::pair{0.3f, true}, {0.38f, true}, {0.387298346f, false}}) {
    Hand& hand = Play("Level34");
    WaitForTheQuake(hand);
    ASSERT_TRUE(hand.Grab(Bone("ribs")));
    hand.Wait(0.15f);
    hand.Carry(Bone("ribs"), Place("ribs"));
    // The hand only brings the bone close. Setting the position fixes the miss exactly, which the
    // edge case needs: 0.38 squares to 0.1444 and snaps, while the next value squares to 0.15 and
    // must not. The release follows with no wait between.
    Bone("ribs")->object()->SetPosition(Place("ribs") + Vec2(miss, 0));
    hand.Release();
    hand.Wait(0.2f);
    EXPECT_EQ(Placed("ribs"), in) << miss;
    const auto ribs = Bone("ribs");
    EXPECT_FALSE(Level()->gobTouchSelected);
    EXPECT_EQ(ribs->Get<SpriteRenderer>()->sortingOrder, 1);
    if (!in) {
      EXPECT_FALSE(ribs->rigid->IsKinematic()) << "it falls again";
      continue;
    }
    EXPECT_LT(Distance(ribs->object()->Position2D(), Place("ribs")), 1e-3f);
    EXPECT_TRUE(ribs->Get<Collider2D>()->isTrigger);

    hand.Press(ribs->object()->Position2D());
    hand.Wait(0.2f);
    EXPECT_FALSE(Level()->gobTouchSelected) << "a placed bone stays";
    // A drag of 2 down would show at once if the bone still followed the hand.
    hand.MoveBy({0, -2});
    hand.Release();
    EXPECT_LT(Distance(ribs->object()->Position2D(), Place("ribs")), 1e-3f);
  }
}

TEST_F(Skeleton, TheSkullHoldsOnUntilTenAreBackAndTheFifteenthEndsTheLevel) {
  Hand& hand = Play("Level34");
  WaitForTheQuake(hand);
  int placed = 0;
  for (const auto& record : ReadLayout(Level()->data)) {
    if (record.name == "S") continue;
    // Checked before each carry, so it covers 0 to 9 bones placed; the loop leaves as soon as the
    // tenth is in.
    EXPECT_FALSE(Bone("S")->rigid->simulated) << "after " << placed;
    Carry(hand, record.name);
    ASSERT_TRUE(Placed(record.name)) << record.name;
    if (++placed == Level34New::kSkullAfter) break;
  }
  // 0.3 s of Carry have gone since the tenth snap: it let go 0.2 s after it.
  EXPECT_TRUE(Bone("S")->rigid->simulated);
  EXPECT_TRUE(Level()->isActiveS);
  hand.Wait(1.5f);

  for (const auto& record : ReadLayout(Level()->data)) {
    // Skips the bones placed in the first loop and keeps the skull for last, so that the win can
    // come only from the skull.
    if (!Placed(record.name) && record.name != "S") Carry(hand, record.name);
  }
  EXPECT_FALSE(Level()->isWinLevel);
  EXPECT_TRUE(Level()->isActiveO) << "back-scale is in";
  Carry(hand, "S");
  EXPECT_TRUE(Level()->isWinLevel);
  hand.Press(Bone("S")->object()->Position2D());
  hand.Wait(0.1f);
  EXPECT_FALSE(Level()->gobTouchSelected);
  hand.Release();
  // 1.5 s from the snap, 0.4 s of which have gone.
  EXPECT_FALSE(hand.WaitUntil(IsEnding, 1));
  // Of the 1.5 s, 1.1 remain: more than the 1 s waited above, less than the 1.2 s reached here.
  EXPECT_TRUE(hand.WaitUntil(IsEnding, 0.2f));
  EXPECT_EQ(Level()->sprSkeletonPerfect->color, (Color{1, 1, 1, 1}));
}

TEST_F(Skeleton, ABoneCarriedThroughTheFloorIsDroppedJustAboveIt) {
  Hand& hand = Play("Level34", 1, {480, 1120});  // a tall screen, with room below the floor
  WaitForTheQuake(hand);
  const auto thigh = Bone("thigh-l");
  ASSERT_TRUE(hand.Grab(thigh));
  hand.Wait(0.15f);
  // Moves by the difference between -7.2 and the bone's present height, so it is led below the
  // floor wherever it landed. A bone lying at -5 would be moved by -2.2.
  hand.MoveBy({0, -7.2f - thigh->object()->Position().y}, Hand::kTopSpeed);
  // The hand has not released yet: crossing the floor alone takes the bone out of it and makes it
  // fall again.
  EXPECT_FALSE(Level()->gobTouchSelected);
  EXPECT_FALSE(thigh->rigid->IsKinematic());
  EXPECT_GT(thigh->object()->Position().y, -6.5f);
  hand.Release();
  hand.Wait(1);
  EXPECT_FALSE(Placed("thigh-l"));
  EXPECT_GT(thigh->object()->Position().y, -6.5f);
}

TEST_F(Skeleton, TheQuakeEndsWithTheLevel) {
  // Left before the quake, it never comes; left during it, the rumble stops.
  for (const float leaveAt : {1.f, 4.f}) {
    Hand& hand = Play("Level34");
    // Kept from the level about to be left, since Level() finds the new one after Enter.
    const AudioClip quake = Level()->audioClips.at(1);
    int quakes = 0;
    float rumbleEnds = 0;
    listening_ = true;
    audio::SetListener([&](const audio::Played& played) { quakes += played.clip == quake; });
    haptics::SetDevice(
        [&](const haptics::Pulse& pulse) { rumbleEnds = Time::RealNow() + pulse.seconds; });
    hand.Wait(leaveAt);
    const int heard = quakes;
    session().Enter("Level34");  // whose own quake is 3 s away
    const float left = Time::RealNow();
    // Shorter than the 3 s the new level takes to reach its own quake, so any quake sound heard in
    // this time would come from the level that was left.
    session().hand().Wait(2.5f);
    EXPECT_EQ(quakes, heard) << leaveAt;
    EXPECT_LT(rumbleEnds, left + 0.1f) << leaveAt;
    haptics::SetDevice(nullptr);
  }
}

}  // namespace
}  // namespace kk::Tarrow::Game::Level34New
