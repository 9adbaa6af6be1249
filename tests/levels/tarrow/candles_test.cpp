/*
 * Lights candles by tapping and checks the room's brightness, the big candle's refusal and the
 * party that ends the level. Brightness is read from the red channel of the room sprite and rises
 * by 10/255 for a newly lit small candle. The big candle works only after all the small ones, so
 * LightAll taps it last.
 */
#include "levels/tarrow/candles/candles.h"

#include "levels/level_test.h"

namespace kk::Tarrow::Game::Level7 {
namespace {

class Candles : public test::LevelTest {
 protected:
  static Ref<Object> Small(int spot) {
    return Find("/Candles/Spot" + std::to_string(spot) + "/Candle");
  }
  static bool IsLit(Ref<Object> candle) { return candle->Find("Flame")->IsActive(); }
  static float Room() { return Find<SpriteRenderer>("/Room")->color.r; }

  void LightAll(Hand& hand) {
    for (int spot = 0; spot < Level7::kCandles; ++spot) hand.Tap(Small(spot));
    hand.Tap(Find("/CandleMain"));
  }
};

TEST_F(Candles, EachNewCandleBrightensTheRoomOnceAndTheBigOneWaitsForAllNine) {
  Hand& hand = Play("Level7");
  const float dark = Room();

  hand.Tap(Find("/CandleMain"));
  hand.Wait(0.3f);
  EXPECT_FALSE(IsLit(Find("/CandleMain"))) << "before any little one";

  hand.Tap(Small(0));
  hand.Tap(Small(0));
  hand.Wait(0.3f);
  EXPECT_TRUE(IsLit(Small(0)));
  EXPECT_NEAR(Room(), dark + 10.f / 255, 0.001f) << "a lit candle counts once";

  // Spot 0 is lit already, so stopping before the last spot leaves eight lit and one dark, the
  // closest the big candle can come to being allowed.
  for (int spot = 1; spot < Level7::kCandles - 1; ++spot) hand.Tap(Small(spot));
  hand.Tap(Find("/CandleMain"));
  hand.Wait(0.3f);
  EXPECT_FALSE(IsLit(Find("/CandleMain"))) << "with eight lit";
  EXPECT_NEAR(Room(), dark + 8 * 10.f / 255, 0.001f);
}

TEST_F(Candles, TheBigCandleStartsThePartyAndTheLevelEndsSixSecondsLater) {
  Hand& hand = Play("Level7");
  LightAll(hand);
  hand.Wait(1.2f);

  EXPECT_EQ(Room(), 1);
  EXPECT_EQ(Find<SpriteRenderer>("/Cake")->color, colors::kWhite);
  EXPECT_NEAR(Find("/Garland")->Position().y, 6.24f, 0.01f);
  for (const char* firework : {"/Firework0", "/Firework1", "/Firework2"}) {
    EXPECT_TRUE(Find(firework)->ActiveSelf()) << firework;
  }
  // With the 1.2 seconds above this makes 5.7, and the wait below reaches 6.3, so the end must
  // fall around six.
  hand.Wait(4.5f);
  EXPECT_FALSE(IsEnding()) << "too soon";
  EXPECT_TRUE(hand.WaitUntil(IsEnding, 0.6f));
}

// The party is timed in real time: it goes on through a pause, and ends with the level.
TEST_F(Candles, ThePartyRunsOnThroughAPauseButNotIntoTheNextLevel) {
  Hand& hand = Play("Level7");
  LightAll(hand);
  Time::SetScale(0);
  EXPECT_TRUE(hand.WaitUntil(IsEnding, 6.5f));
  Time::SetScale(1);

  LightAll(Play("Level7"));
  session().Enter("Level7");
  // Seven seconds outlast the six of the party left behind, so an ending carried over would show.
  session().hand().Wait(7);
  EXPECT_FALSE(IsEnding());
}

}  // namespace
}  // namespace kk::Tarrow::Game::Level7
