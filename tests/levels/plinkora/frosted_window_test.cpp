#include "levels/plinkora/common/fog_wipe.h"

#include "levels/level_test.h"

namespace kk::Plinkora {
namespace {

TEST(FogPercentText, TakesHalvesToTheEvenNumber) {
  const std::vector<std::pair<float, std::string>> cases = {
      {1, "100"}, {0.125f, "12"}, {0.375f, "38"}, {0.0049f, "0"}, {0, "0"}};
  for (const auto& [progress, text] : cases) EXPECT_EQ(FogPercentText(progress), text) << progress;
}

class FogWipe : public test::LevelTest, public ::testing::WithParamInterface<const char*> {
 protected:
  Ref<FogWipeLevel> Level() { return Find<FogWipeLevel>("/Stage"); }
  static int FogLeft(Ref<FogWipeLevel> level) { return level->cleanCounters.front()->Count(); }

  // Over every pane, row by row, as far as the brush reaches.
  static void WipeAll(Hand& hand, Ref<FogWipeLevel> level) {
    for (const auto counter : level->cleanCounters) {
      const auto points = counter->RemainingPoints();
      Vec2 low = points.front(), high = points.front();
      for (const Vec2 point : points) low = glm::min(low, point), high = glm::max(high, point);
      for (float y = high.y + 0.2f; y > low.y - 0.6f; y -= 0.8f) {
        hand.Trace({{low.x - 0.2f, y}, {high.x + 0.2f, y}});
      }
    }
  }
};

TEST_P(FogWipe, WinsOnlyWhenTheFingerLiftsOffAClearPane) {
  Hand& hand = Play(GetParam());
  const auto level = Level();
  hand.Press(level->cleanCounters.front()->RemainingPoints().front());
  WipeAll(hand, level);
  hand.Wait(std::max(0.f, level->initDelay - 1));
  EXPECT_LT(ChannelCounter::CombinedRatio(level->cleanCounters), level->thresholdEndGame);
  EXPECT_FALSE(IsEnding());
  EXPECT_TRUE(level->_isAllowCounter);

  hand.Release();
  hand.Wait(1);
  EXPECT_FALSE(level->_isAllowCounter);
  EXPECT_EQ(FogLeft(level), 0);  // the rest has been cleared
  EXPECT_TRUE(hand.WaitUntil(IsEnding, 12));
}

TEST_P(FogWipe, APaneLeftFoggedIsNotClean) {
  Hand& hand = Play(GetParam());
  const auto level = Level();
  const auto points = level->cleanCounters.front()->RemainingPoints();
  hand.Drag(points.front(), points[points.size() / 3]);
  hand.Wait(level->initDelay + 1);
  EXPECT_GT(level->_progress, 0.5f);
  EXPECT_FALSE(IsEnding());
}

// Even with nothing to clear, the counting waits out its delay, and then for a touch to end.
TEST_P(FogWipe, CleanFromTheStartStillWantsATouchAndNeedsNoModelToEnd) {
  Hand& hand = Play(GetParam());
  const auto level = Level();
  level->thresholdEndGame = 2;
  level->clearGroup = 7;  // no texture of the model is in it
  hand.Wait(level->initDelay);
  EXPECT_FALSE(IsEnding());
  EXPECT_TRUE(level->_isAllowCounter);

  const int before = FogLeft(level);
  hand.TapAt(Vec2(0, 7));  // above the pane: nothing is wiped
  EXPECT_TRUE(hand.WaitUntil(IsEnding, 12));
  EXPECT_EQ(FogLeft(level), before);
}

INSTANTIATE_TEST_SUITE_P(Panes, FogWipe, ::testing::Values("Level2", "Level66"));

}  // namespace
}  // namespace kk::Plinkora
