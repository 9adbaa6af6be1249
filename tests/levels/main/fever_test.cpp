/*
 * Plays Level4, where a pad is dragged to its place and a thermometer column shows how far off it
 * is. The first test sets the pad's position directly to check the column; the second drops it by
 * hand, once out of reach and once within the snap.
 */
#include "levels/main/fever/fever.h"

#include "levels/level_test.h"

namespace kk {
namespace {

using Fever = test::LevelTest;

// The pad hangs under its place, so the parent keeps the goal while the pad moves.
Vec2 PlaceOf(Ref<Level4> level) { return level->pad->object()->Parent()->Position2D(); }

// The column follows the square of the pad's distance, up to half the drag area's diagonal.
TEST_F(Fever, TheColumnFollowsTheSquaredDistance) {
  Hand& hand = Play("Level4");
  const auto level = Find<Level4>("Stage");
  const Vec2 place = PlaceOf(level);
  const float reach = std::sqrt(level->maxDistanceSqr);
  const Vec2 size = level->dragger->rect.Size();
  EXPECT_FLOAT_EQ(reach, 0.5f * std::sqrt(size.x * size.x + size.y * size.y));

  const Vec2 away = Normalized(level->dragger->rect.Center() - place);
  const float low = level->minThermoMaskY, high = level->maxThermoMaskY;
  struct Case {
    float distance;
    float scale;
  };
  // Half the reach gives 0.5 * 0.5 = 0.25 of the column's range, and three quarters give 0.5625.
  // The full reach comes between them, so the column must also be able to sink again.
  for (const Case c : {Case{0.5f * reach, low + (high - low) * 0.25f}, Case{reach, high},
                       Case{0.75f * reach, low + (high - low) * 0.5625f}}) {
    level->pad->object()->SetPosition(place + away * c.distance);
    hand.Wait(Hand::kFrame);
    EXPECT_NEAR(level->thermoMask->LocalScale().y, c.scale, 1e-4f) << c.distance;
  }
  EXPECT_FALSE(IsEnding());
}

TEST_F(Fever, AMissedDropLeavesThePadToTryAgainAndTheSnapWins) {
  Hand& hand = Play("Level4");
  const auto level = Find<Level4>("Stage");
  const Vec2 place = PlaceOf(level);
  const float snap = level->dragger->centerSnapDistance;

  hand.DragOnto(level->pad, place + Vec2(snap + 0.3f, 0));
  hand.Wait(0.3f);
  EXPECT_FALSE(IsEnding());
  EXPECT_TRUE(level->pad->Enabled());
  EXPECT_GT(level->thermoMask->LocalScale().y, level->minThermoMaskY);

  hand.DragOnto(level->pad, place + Vec2(snap - 0.15f, 0));
  EXPECT_TRUE(IsEnding());
  EXPECT_FALSE(level->pad->Enabled());
  EXPECT_FALSE(level->dragger->Enabled());
  // The pad was let go well short of the centre, yet the column is at its lowest without any wait.
  EXPECT_FLOAT_EQ(level->thermoMask->LocalScale().y, level->minThermoMaskY);

  // The colours and the change from sick to healthy are checked after a wait.
  hand.Wait(1.1f);
  EXPECT_EQ(level->head->color, colors::kWhite);
  EXPECT_EQ(level->thermoFill->color, level->colorThermoCooled);
  EXPECT_FALSE(level->sick->ActiveSelf());
  EXPECT_TRUE(level->healthy->ActiveSelf());
  EXPECT_EQ(level->animThermo->CurrentState(), "ThermoThrow");
}

}  // namespace
}  // namespace kk
