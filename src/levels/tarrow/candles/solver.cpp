#include "playtest/solver.h"

#include "levels/tarrow/candles/candles.h"

namespace kk::Tarrow::Game::Level7 {
namespace {

// A candle burns once its flame shows.
bool IsLit(const Ref<const Object>& candle) { return candle->Find("Flame")->IsActive(); }

// Lights the little candles one by one, and then the big one.
void Solve(Hand& hand) {
  for (int spot = 0; spot < Level7::kCandles; ++spot) {
    const auto candle = See("/Candles/Spot" + std::to_string(spot) + "/Candle");
    if (!IsLit(candle)) {
      hand.Tap(candle);
      return;
    }
  }
  const auto big = See("/CandleMain");
  if (IsLit(big)) return hand.Wait(0.5f);
  hand.Tap(big);
}

}  // namespace

KK_SOLVER("Level7", Solve);

}  // namespace kk::Tarrow::Game::Level7
