/*
 * Holding a cow plays a lead-in and then a milking loop, and the loop's own track time decides
 * when the sound plays and when drops fall into the stage's bottle. actionIndex is 0 at rest and 2
 * while held. The drop that takes the bottle past the target ends the game, which sends the cows
 * back to idle.
 */
#include "levels/main/cows/cows.h"

#include <cmath>

#include "engine/scene/describe.h"
#include "toolkit/level_ending.h"

namespace kk::Level_27 {

KK_CLASS(Stage, LevelBase, bottle, cowControllers, targetCupWaterAmount);
KK_CLASS(CowController, Component, waterFlowPrefab, waterFlowContainer, milkingSound, isRight,
         IDLE_LEFT_HAND, IDLE_RIGHT_HAND, ACTION_1_LEFT_HAND, ACTION_1_RIGHT_HAND,
         ACTION_2_LEFT_HAND, ACTION_2_RIGHT_HAND, actionIndex, stage, audioSource, currentTrack,
         Reset, OnMouseDown, OnMouseUp);

void Stage::EndGame() {
  LevelBase::EndGame();
  // OnMouseUp does nothing while the level is ending, so a cow that is still held is put back to
  // rest here.
  for (const auto& cow : cowControllers) cow->Reset();
}

void CowController::OnStart() {
  skeleton = Get<Skeleton>();
  audioSource = Get<AudioSource>();
  stage = FindFirst<Stage>();
  Reset();
}

void CowController::Reset() {
  actionIndex = 0;
  skeleton->state.SetAnimation(0, isRight ? IDLE_RIGHT_HAND : IDLE_LEFT_HAND, true);
}

void CowController::OnMouseDown() {
  if (IsLevelEnding() || actionIndex != 0) return;

  actionIndex = 2;
  skeleton->state.SetAnimation(0, isRight ? ACTION_1_RIGHT_HAND : ACTION_1_LEFT_HAND, false);
  // Queued behind the first action, which plays once, and then loops until Reset replaces it.
  skeleton->state.AddAnimation(0, isRight ? ACTION_2_RIGHT_HAND : ACTION_2_LEFT_HAND, true);
}

void CowController::OnMouseUp() {
  if (!IsLevelEnding()) Reset();
}

bool CowController::IsMilkingLoop(const std::string& animation) const {
  return animation == ACTION_2_LEFT_HAND || animation == ACTION_2_RIGHT_HAND;
}

void CowController::OnUpdate() {
  if (IsLevelEnding() || actionIndex != 2) return;
  const TrackEntryHandle current = skeleton->state.Current(0);
  // During the lead-in there is neither sound nor milk.
  if (!current || !IsMilkingLoop(current->name)) return;

  const float t = current->trackTime;
  // If a cycle lasted 1 second, t = 2.3 would be cycle 2, with 0.3 seconds gone into it.
  const int cycle = static_cast<int>(t / kCycleSeconds);
  // The first frame seen of a new cycle plays the sound, once, and lets no drop fall.
  if (cycle != currentTrack) {
    audioSource->PlayOneShot(milkingSound);
    currentTrack = cycle;
    return;
  }
  const float intoCycle = t - kCycleSeconds * static_cast<float>(cycle);
  if (kDropsFrom <= intoCycle && intoCycle <= kDropsUntil) Drop();
}

void CowController::Drop() {
  const auto drop = Instantiate(waterFlowPrefab, waterFlowContainer->Position(), Quat(1, 0, 0, 0));
  drop->sourceContainer = {};
  drop->targetContainer = stage->bottle;
  drop->OnStopPouring();
  drop->SetWaterAmount(kDropAmount);
  if (stage->bottle->waterLevel > stage->targetCupWaterAmount) stage->EndGame();
}

}  // namespace kk::Level_27
