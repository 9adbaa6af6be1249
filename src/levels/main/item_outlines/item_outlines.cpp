/*
 * Tilts every listed item at random when the level starts, and ends the game once all are correct.
 * A controller whose item lands asks the shared level instance to check; the flag raised on
 * success is the one the controllers read as blocked.
 */
#include "levels/main/item_outlines/item_outlines.h"

#include "core/audio_manager.h"
#include "engine/scene/describe.h"
#include "levels/main/common/single_instance.h"

namespace kk {

KK_CLASS(ObjectItem, PieceFlag);
KK_CLASS(Level17, LevelBase, Items, CheckWinLevel);
KK_CLASS(OutlineController, SlotController, item, placeholder);
KK_CLASS(ItemControllerLevel17, OutlineController, placeSfx, pickSfx);
KK_CLASS(DragDropp, OutlineController, collider);

void Level17::OnCreate() {
  LevelBase::OnCreate();
  BecomeInstance(Instance, this);
}

void Level17::OnStart() {
  LevelBase::OnStart();
  InitRotation();
}

void Level17::InitRotation() {
  for (const auto& item : Items) item->object()->SetAngle(RandomTilt());
}

void Level17::CheckWinLevel() {
  if (!AllCorrect(Items)) return;

  isBlocked_ = true;
  EndGame();
}

void ItemControllerLevel17::OnPick() { AudioManager::PlaySFX(pickSfx, 1); }

void ItemControllerLevel17::OnDrop() { AudioManager::PlaySFX(placeSfx, 1); }

void DragDropp::OnHit(Tween snap) {
  // Switched off before the base call, since that call runs the win check and may end the game.
  collider->SetEnabled(false);
  OutlineController::OnHit(snap);
}

}  // namespace kk
