/*
 * Plays Level55 with a simulated hand and checks how strokes of a pump handle inflate, release,
 * burst and pop the balloons. Each test gets a fresh level from the fixture, which also records
 * haptic pulses; the medium impacts among them tell how many strokes the level has accepted. Most
 * tests go through one full stroke, or through a loop of strokes that ends when the current
 * balloon changes. Expected values come mostly from the level's own fields and constants.
 */
#include "levels/main/balloons/balloons.h"

#include "engine/haptics/haptics.h"
#include "engine/physics2d/collider.h"
#include "engine/physics2d/rigidbody.h"
#include "levels/level_test.h"

namespace kk {
namespace {

class Balloons : public test::LevelTest {
 protected:
  void SetUp() override {
    Play("Level55");
    // Set after Play, because the device belongs to the world that Play has just made.
    haptics::SetDevice([this](const haptics::Pulse& pulse) { pulses.push_back(pulse); });
  }

  Hand& hand() { return session().hand(); }
  // Looked up on each call instead of being kept, since a test may call Play again and get another
  // level.
  static Ref<Level55> level() { return FindFirst<Level55>(); }
  static Ref<Object> ball(int index) { return level()->listBalls.at(index); }
  static Ref<Object> handle() { return level()->bar; }

  // Brings the handle to `peak`, pushes it down through the line and pulls it straight back up.
  void Pump(float peak) {
    const float x = handle()->Position().x;
    hand().Grab(handle());
    hand().Carry(handle(), Vec2(x, peak));
    if (peak >= level()->limitYTop) hand().MoveBy(Vec2(0, 1));  // into the stop
    hand().Wait(0.1f);
    // Measured from the hand, which may be above the handle after pushing into the stop. With the
    // hand at y 3 and the line at 1, down is 3: the hand goes to 0, one below the line, and then
    // rises by 4 to end one above where it began.
    const float down = hand().Position().y - level()->limitYBottom + 1;
    hand().MoveBy(Vec2(0, -down), Hand::kTopSpeed);
    hand().MoveBy(Vec2(0, down + 1), Hand::kTopSpeed);
    hand().Release();
  }
  // Strokes from the top, each after the pause, until the current balloon changes.
  void PumpUntilReleased() {
    const int index = level()->currentBallIndex;
    // Ten strokes at most, so that a balloon that is not let go makes the caller's check on the
    // index fail instead of hanging the test.
    for (int i = 0; i < 10 && level()->currentBallIndex == index; ++i) {
      Pump(level()->limitYTop);
      // The next stroke counts only once the pause is over, hence the small margin on top of it.
      hand().Wait(Level55::kStrokePause + 0.05f);
    }
  }
  // Counts from the start of the test, so later strokes are checked against an earlier count.
  int Impacts() const {
    return static_cast<int>(
        std::ranges::count(pulses, HapticType::MediumImpact, &haptics::Pulse::type));
  }

  std::vector<haptics::Pulse> pulses;
};

TEST_F(Balloons, AStrokeGrowsTheBalloonByTheHeightItWasPushedFrom) {
  const struct {
    float share;  // of the way from the line to the top
  } cases[] = {{1}, {0.5f}, {0}};
  for (const auto& c : cases) {
    // A new level for each case, so that the balloon is limp again and only one stroke is
    // measured.
    Play("Level55");
    const float bottom = level()->limitYBottom, top = level()->limitYTop;
    // The strength expected of the stroke: with a speed of 0.2, half the height gives 0.1. A push
    // from the line itself gives 0 but still starts the pause.
    const float s = level()->speed * c.share;
    Pump(bottom + (top - bottom) * c.share);
    // The wide tolerance allows for the time the hand takes to come back up, during which the
    // pause already runs down.
    EXPECT_NEAR(level()->timePause, Level55::kStrokePause, 0.25f) << c.share;
    EXPECT_NEAR(level()->Get<AudioSource>()->volume, s, 0.02f) << c.share;
    hand().Wait(Level55::kInflateSeconds + 0.1f);
    EXPECT_NEAR(ball(0)->LocalScale().x, Level55::kLimp.x + s, 0.02f) << c.share;
    EXPECT_NEAR(ball(0)->LocalScale().y, Level55::kLimp.y + s, 0.02f) << c.share;
  }
}

TEST_F(Balloons, AHandleHeldStillHalfwayCountsFromThere) {
  const float bottom = level()->limitYBottom, top = level()->limitYTop;
  hand().Grab(handle());
  hand().Carry(handle(), Vec2(handle()->Position().x, top));
  // The handle has been at the top, but the stroke must count from where it rested, so half the
  // speed is expected below and not all of it.
  hand().Carry(handle(), Vec2(handle()->Position().x, (top + bottom) / 2));
  hand().Wait(0.2f);
  hand().MoveBy(Vec2(0, -3), Hand::kTopSpeed);
  hand().Release();
  hand().Wait(Level55::kInflateSeconds + 0.1f);
  EXPECT_NEAR(ball(0)->LocalScale().y, Level55::kLimp.y + level()->speed / 2, 0.03f);
}

// Within a second of a stroke a downward pass is no stroke at all, even after a pause.
TEST_F(Balloons, PassesDuringThePauseAreNoStrokes) {
  Pump(level()->limitYTop);
  EXPECT_EQ(Impacts(), 1);
  Pump(level()->limitYTop);
  EXPECT_EQ(Impacts(), 1);
  // Together with the strokes themselves this wait must outlast the pause, or the last stroke
  // would not count. The growth checked next is that of one stroke, though the handle passed the
  // line twice.
  hand().Wait(Level55::kInflateSeconds + 0.1f);
  EXPECT_NEAR(ball(0)->LocalScale().y, Level55::kLimp.y + level()->speed, 0.02f);
  Pump(level()->limitYTop);
  EXPECT_EQ(Impacts(), 2);
}

// The puff of a stroke runs down the hose from its far end, shrinking with the stroke's strength,
// and goes back to the pool once it is through.
TEST_F(Balloons, APuffRunsDownTheHoseAndGoesBackToThePool) {
  const auto pool = Find("/Pool");
  // A puff that is not in use stays a child of the pool but is inactive, so only active children
  // count.
  const auto puffs = [&] {
    std::vector<Ref<Object>> active;
    for (const auto& child : pool->Children()) {
      if (child->ActiveSelf()) active.push_back(child);
    }
    return active;
  };
  Pump(level()->limitYTop);
  ASSERT_EQ(puffs().size(), 1u);
  const Ref<Object> puff = puffs()[0];
  // The pause started with the puff, so it tells how far the puff has come.
  for (const float at : {0.3f, 0.7f}) {
    while (Level55::kStrokePause - level()->timePause < at) hand().Wait(Hand::kFrame);
    // Seconds since the stroke, used directly as the share of the way covered. After 0.3 s the
    // puff should be at path time 0.7, with 0.7 of its first scale.
    const float progress = Level55::kStrokePause - level()->timePause;
    const Vec3 on = level()->path->PointAtTime(1 - progress);
    EXPECT_LT(Distance(Vec2(puff->Position()), Vec2(on)), 0.15f) << at;
    EXPECT_NEAR(puff->LocalScale().x, level()->speed * (1 - progress), 0.03f) << at;
  }
  hand().Wait(level()->durationPinchInPipeMove);
  EXPECT_TRUE(puffs().empty());
}

TEST_F(Balloons, AFullBalloonFloatsOffAndTheNextComesOnThePump) {
  level()->ChangeBall(0);  // not full yet
  EXPECT_EQ(level()->currentBallIndex, 0);
  EXPECT_FALSE(ball(1)->ActiveSelf());

  PumpUntilReleased();
  ASSERT_EQ(level()->currentBallIndex, 1);
  // Letting go takes the balloon off its parent and leaves it a solid body that physics moves.
  EXPECT_FALSE(ball(0)->Parent());
  EXPECT_FALSE(ball(0)->Get<Rigidbody2D>()->IsKinematic());
  EXPECT_FALSE(ball(0)->Get<Collider2D>()->isTrigger);
  EXPECT_TRUE(ball(1)->ActiveSelf());
  EXPECT_EQ(ball(1)->LocalScale(), Level55::kLimp);

  // It rises, and stays in view to be popped.
  hand().Wait(6);
  const Vec2 at = ball(0)->Position2D();
  EXPECT_GT(at.y, 2);
  EXPECT_LT(at.y + 2.4f * ball(0)->LocalScale().y, 6.3f);
  EXPECT_LT(std::abs(at.x), 4.5f);
  EXPECT_FALSE(IsEnding());
}

TEST_F(Balloons, AtATenthAStrokeTheEighthStrokeLetsTheBalloonGo) {
  // Seven strokes of 0.1 bring the limp height of 0.2 to 0.9, which is not yet full. The eighth
  // brings it to 1.0 and the balloon goes, while its width has only reached 0.9.
  level()->speed = 0.1f;
  for (int stroke = 1; stroke <= 7; ++stroke) {
    Pump(level()->limitYTop);
    hand().Wait(Level55::kStrokePause + 0.05f);
  }
  EXPECT_EQ(level()->currentBallIndex, 0);
  EXPECT_NEAR(ball(0)->LocalScale().y, 0.9f, 1e-4f);
  Pump(level()->limitYTop);
  hand().Wait(Level55::kInflateSeconds + 0.05f);
  EXPECT_EQ(level()->currentBallIndex, 1);
  EXPECT_NEAR(ball(0)->LocalScale().x, 0.9f, 1e-4f);
}

TEST_F(Balloons, ABalloonPumpedTooFarBurstsAndStartsAgainLimp) {
  // Just short of full, so a stroke of 0.5 would take the height to 1.4, far past it. The same
  // balloon then stays on the pump, limp and not ready.
  ball(0)->SetLocalScale(Vec3(0.8f, 0.9f, 1));
  level()->speed = 0.5f;
  Pump(level()->limitYTop);
  hand().Wait(Level55::kInflateSeconds + 0.3f);
  EXPECT_EQ(level()->currentBallIndex, 0);
  EXPECT_EQ(ball(0)->LocalScale(), Level55::kLimp);
  EXPECT_FALSE(level()->readyBall);
}

TEST_F(Balloons, AfterTheLastBalloonStrokesDoNothingAndPoppingAllWins) {
  const int count = static_cast<int>(level()->listBalls.size());
  for (int i = 0; i < count; ++i) PumpUntilReleased();
  // The index is now one past the last balloon, so a further stroke has nothing to inflate and
  // must give no impact.
  ASSERT_EQ(level()->currentBallIndex, count);
  const int impacts = Impacts();
  Pump(level()->limitYTop);
  EXPECT_EQ(Impacts(), impacts);

  hand().Wait(4);
  for (int i = 0; i < count; ++i) {
    // Checked before each tap, so that only the last pop can bring the win.
    EXPECT_FALSE(IsEnding());
    hand().Tap(ball(i));
    hand().Wait(0.3f);
    EXPECT_FALSE(ball(i)->ActiveSelf()) << i;
  }
  EXPECT_TRUE(IsEnding());
}

TEST_F(Balloons, TheCatsPawPopsTheFloatingBalloonsInTurn) {
  PumpUntilReleased();
  PumpUntilReleased();
  level()->PopBalloons();
  // One visit for each of the two floating balloons, one after the other.
  hand().Wait(2 * Level55::kPawVisitSeconds + 0.3f);
  EXPECT_FALSE(ball(0)->ActiveSelf());
  EXPECT_FALSE(ball(1)->ActiveSelf());
  EXPECT_TRUE(ball(2)->ActiveSelf());  // on the pump, and not ready
  EXPECT_FALSE(IsEnding());
}

}  // namespace
}  // namespace kk
