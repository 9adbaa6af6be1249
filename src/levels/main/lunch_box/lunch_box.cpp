/*
 * Checks the box each time a food hits its slot, and closes the lid once all the flags are set.
 * The foods reach the level through Level49New::Instance, so OnCreate must fill it before the
 * first drop.
 */
#include "levels/main/lunch_box/lunch_box.h"

#include "core/audio_manager.h"
#include "engine/scene/describe.h"
#include "levels/main/common/single_instance.h"

namespace kk {

KK_CLASS(FoodObject, PieceFlag);
KK_CLASS(Level49New, LevelBase, foodObjects, lunchBox, lunchBoxLid, closeSfx, CheckWinLevel);
KK_CLASS(FoodPickAndPlace, SlotController, item, placeholder, newParent, oldParent, yLowerLimit,
         yUpperLimit, placeSfx, pickSfx);
KK_CLASS(RayFoodMove, Component);

void Level49New::OnCreate() {
  LevelBase::OnCreate();
  BecomeInstance(Instance, this);
}

void Level49New::CheckWinLevel() {
  if (!AllCorrect(foodObjects)) return;

  // Foods are blocked before the lid moves, so none can be taken out while it closes.
  for (const auto& food : foodObjects) food->Get<FoodPickAndPlace>()->IsBlocked = true;
  lunchBoxLid->SetActive(true);
  Start(CloseLid());
}

Routine Level49New::CloseLid() {
  co_await tween::MoveX(lunchBoxLid, lunchBox->Position().x, 1.5f).Ease(Ease::Linear);
  AudioManager::PlaySFX(closeSfx, 1);
  co_await Seconds(0.5f);
  EndGame();
}

void FoodPickAndPlace::OnPick() {
  AudioManager::PlaySFX(pickSfx, 1);
  // Leaves the moving tray, which would otherwise carry the food along under the finger.
  Piece()->SetParent(newParent);
}

void FoodPickAndPlace::OnDrop() { AudioManager::PlaySFX(placeSfx, 1); }

void FoodPickAndPlace::OnHit(Tween) { Level49New::Instance->CheckWinLevel(); }

void FoodPickAndPlace::OnMiss() {
  SlotController::OnMiss();
  const float y = Piece()->Position().y;
  // Runs after the base has handled the miss. Strictly between the limits the food joins the tray
  // again; elsewhere it keeps newParent and does not ride.
  if (yLowerLimit < y && y < yUpperLimit) Piece()->SetParent(oldParent);
}

void RayFoodMove::OnStart() {
  tween::LocalMoveX(object(), -28, 11).Relative().Ease(Ease::Linear).Loops(Tween::kForever);
}

}  // namespace kk
