/*
 * Plays Level9 by dragging socks between hangers, then checks their positions, recorded indices,
 * sparkles and sway. The tests share a pattern: Play loads the level and gives a Hand, Find picks
 * objects by scene path, and a short Wait lets the eased motion finish before anything is
 * compared. Swaps are checked both on screen and in intPositionIndex, since the two could drift
 * apart.
 */
#include "levels/tarrow/socks/socks.h"

#include <string>

#include "engine/particles/particle_system.h"
#include "levels/level_test.h"

namespace kk::Tarrow::Game::Level9 {
namespace {

using Socks = test::LevelTest;

// The drop target is the right sock of hanger 4, yet the left one swaps: the carried sock's side
// decides, not the drop point.
TEST_F(Socks, ASockSwapsWithTheOneOnItsOwnSideWhereverItIsDropped) {
  Hand& hand = Play("Level9");
  const auto carried = Find("/Slot0/Left"), other = Find("/Slot4/Left");
  // Both positions are copied before the drag, because afterwards each sock sits at the other's.
  const Vec2 from = carried->Position2D(), to = other->Position2D();

  hand.DragOnto(carried, Find("/Slot4/Right"));
  hand.Wait(0.3f);

  EXPECT_LT(Distance(carried->Position2D(), to), 0.01f);
  EXPECT_LT(Distance(other->Position2D(), from), 0.01f);
  EXPECT_EQ(carried->Get<Level9Sock>()->intPositionIndex, 4);
  EXPECT_EQ(other->Get<Level9Sock>()->intPositionIndex, 0);
  EXPECT_FALSE(IsEnding());

  // Passing upright first and leaning later shows motion, where a single large angle could be a
  // frozen tilt.
  hand.WaitUntil([&] { return std::abs(DeltaAngle(other->Angle(), 0)) < 0.01f; }, 3);
  EXPECT_TRUE(hand.WaitUntil([&] { return std::abs(DeltaAngle(other->Angle(), 0)) > 0.5f; }))
      << "it should go on swaying";
}

// Hanger 0 holds a1 and a7, hanger 2 a8 and a1: taking hanger 2's right sock to hanger 0 pairs 0.
TEST_F(Socks, AHangerThatBecomesAPairSparklesAloneAndOnce) {
  Hand& hand = Play("Level9");
  const auto live = [](int slot) {
    return Find<ParticleSystem>("/Slot" + std::to_string(slot) + "/Cheer")->ParticleCount();
  };

  hand.DragOnto(Find("/Slot4/Left"), Find("/Slot1/Left"));  // pairs nothing
  hand.Wait(0.3f);
  for (int slot = 0; slot < 9; ++slot) EXPECT_EQ(live(slot), 0) << slot;

  hand.DragOnto(Find("/Slot2/Right"), Find("/Slot0/Right"));
  hand.Wait(0.3f);
  EXPECT_GT(live(0), 0);
  EXPECT_EQ(live(2), 0);
  EXPECT_FALSE(IsEnding());
}

TEST_F(Socks, ASockDroppedOnTheLawnOrOnItsOwnHangerGoesBack) {
  Hand& hand = Play("Level9");
  const auto sock = Find("/Slot4/Left");
  const Vec2 home = sock->Position2D();

  // The second drop is one unit right of home, still over the sock's own hanger.
  for (const Vec2 drop : {Vec2(0, -4.5f), home + Vec2(1, 0)}) {
    ASSERT_TRUE(hand.DragOnto(sock, drop));
    hand.Wait(0.3f);
    EXPECT_LT(Distance(sock->Position2D(), home), 0.01f);
  }
}

TEST_F(Socks, AHangerCannotBePickedUp) {
  Hand& hand = Play("Level9");
  hand.Press(Find("/Slot4")->Position2D() - Vec2(0, 0.2f));
  EXPECT_FALSE(See<Level9>()->gobTouchSelected);
}

}  // namespace
}  // namespace kk::Tarrow::Game::Level9
