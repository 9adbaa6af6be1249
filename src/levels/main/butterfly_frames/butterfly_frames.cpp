/*
 * Checks for the win each time a butterfly lands in its frame: OnHit goes through the shared level
 * instance to CheckWinLevel, and once AllCorrect accepts the list, a routine lays the glass and
 * ends the level.
 */
#include "levels/main/butterfly_frames/butterfly_frames.h"

#include "core/audio_manager.h"
#include "engine/scene/describe.h"
#include "levels/main/common/single_instance.h"

namespace kk {

KK_CLASS(NewButterfly, PieceFlag);
KK_CLASS(NewLevel50, LevelBase, butterflies, placeSfx, pickSfx, glassObject, CheckWinLevel,
         PlayPlaceSfx, PlayPickSfx);
KK_CLASS(PickPlaceButterfly, LedgeController, butterfly, frameHolder);

void NewLevel50::OnCreate() {
  LevelBase::OnCreate();
  // The butterflies reach the level through Instance, so it must be set before the first pick.
  BecomeInstance(Instance, this);
}

void NewLevel50::PlayPlaceSfx() { AudioManager::PlaySFX(placeSfx, 1); }

void NewLevel50::PlayPickSfx() { AudioManager::PlaySFX(pickSfx, 1); }

void NewLevel50::CheckWinLevel() {
  if (!AllCorrect(butterflies)) return;

  // Set before the routine starts, so that Blocked holds through its two seconds.
  isBlocked_ = true;
  Start(IEEndLevel());
}

Routine NewLevel50::IEEndLevel() {
  co_await Seconds(1);
  glassObject->SetActive(true);
  co_await Seconds(1);
  EndGame();
}

void PickPlaceButterfly::OnHit(Tween) {
  // A butterfly that has landed takes no more presses.
  collider2D->SetEnabled(false);
  NewLevel50::Instance->CheckWinLevel();
}

}  // namespace kk
