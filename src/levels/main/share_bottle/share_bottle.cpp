/*
 * Each press on a cup picks one source and pours from it until the release, while the stage checks
 * in every frame whether both cups are close enough to half. Cup holds the press and the drinking;
 * Stage holds the target, the win and the short pause in which presses are ignored.
 */
#include "levels/main/share_bottle/share_bottle.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/describe.h"
#include "toolkit/level_ending.h"

namespace kk::Level11 {

KK_CLASS(Stage, LevelBase, bottle, cups, targetCupWaterAmount, snapThreshold, isThrowingBottle,
         OnThrowBottle, CheckCups);
KK_CLASS(Cup, QxWaterContainer2D, stage, straw, bottlePourPos, otherCup, pouringContainer, suckDur,
         suckDelay, Suck, OnMouseDown, OnMouseUp);

void Stage::OnStart() {
  LevelBase::OnStart();
  cups[0]->otherCup = cups[1];
  cups[1]->otherCup = cups[0];
  // With 10 in the bottle and two empty cups the target is 5, and the default threshold of 0.05
  // becomes an amount of 0.25.
  targetCupWaterAmount =
      (bottle->WaterAmount() + cups[0]->WaterAmount() + cups[1]->WaterAmount()) * 0.5f;
  snapThreshold = snapThreshold * targetCupWaterAmount;
}

void Stage::CheckCups() {
  if (isEndingGame) return;
  const auto near = [this](const Ref<Cup>& cup) {
    return std::abs(cup->WaterAmount() - targetCupWaterAmount) < snapThreshold;
  };
  if (!near(cups[0]) || !near(cups[1])) return;

  log::Info("Level 11: Snapping to victory");
  // Evens out the small difference that the threshold let through.
  for (const auto& cup : cups) cup->SetWaterAmount(targetCupWaterAmount);
  EndGame();
}

void Stage::OnThrowBottle() { Start(ThrowBottle()); }

Routine Stage::ThrowBottle() {
  isThrowingBottle = true;
  co_await Seconds(1);
  isThrowingBottle = false;
}

void Cup::OnStart() { bottlePourPos.x = object()->Position().x; }

void Cup::OnMouseDown() {
  if (IsLevelEnding() || stage->isThrowingBottle) return;

  // The source is chosen once per press: if the bottle runs dry meanwhile, the cup must be pressed
  // again to draw from the other one.
  pouringContainer = {};
  if (stage->bottle->WaterAmount() > 0) {
    pouringContainer = stage->bottle;
  } else if (otherCup->WaterAmount() > 0) {
    pouringContainer = otherCup;
  }
  if (pouringContainer) pouringContainer->Pour(Vec3(bottlePourPos, 0), this);
}

void Cup::OnMouseUp() {
  if (pouringContainer) pouringContainer->StopPour();
  pouringContainer = {};
}

void Cup::Suck() {
  straw->SetActive(true);
  Start(Drink());
}

Routine Cup::Drink() {
  co_await Seconds(suckDelay);
  // Read after the delay, so that the level at the first sip is what counts.
  const float full = waterLevel;
  for (float drunk = 0; drunk < suckDur;) {
    co_await NextFrame();
    drunk += Time::Delta();
    // Halfway through suckDur half the level is left; the min keeps a long last frame from taking
    // it below zero.
    waterLevel = full * (1 - std::min(drunk / suckDur, 1.f));
  }
}

}  // namespace kk::Level11
