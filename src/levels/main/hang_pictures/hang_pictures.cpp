/*
 * Finishes a picture that has reached its place and, after the last one, lights up the wall. The
 * picture's controller starts the pin and asks the shared level instance to check all pictures. On
 * success the level raises its blocked flag, fades the background, lights the outlines and ends
 * the game, in that order.
 */
#include "levels/main/hang_pictures/hang_pictures.h"

#include "core/audio_manager.h"
#include "engine/scene/describe.h"
#include "levels/main/common/single_instance.h"

namespace kk {

KK_CLASS(Level37, LevelBase, pictures, cammeraColor, outLines, placeSfx, pickSfx, screwSfx,
         CheckWinLevel, PlayPlaceSfx, PlayPickSfx, PlayScrewSfx);
KK_CLASS(PictureController, LedgeController, picture, frameHolder, pin, sizePinInit);

void Level37::OnCreate() {
  LevelBase::OnCreate();
  BecomeInstance(Instance, this);
}

void Level37::PlayPlaceSfx() { AudioManager::PlaySFX(placeSfx, 1); }
void Level37::PlayPickSfx() { AudioManager::PlaySFX(pickSfx, 1); }
void Level37::PlayScrewSfx() { AudioManager::PlaySFX(screwSfx, 1); }

void Level37::CheckWinLevel() {
  if (!AllCorrect(pictures)) return;

  isBlocked_ = true;
  Start(LightUpWall());
}

Routine Level37::LightUpWall() {
  co_await FadeBackground(cammeraColor);
  ActiveOutLine();
  EndGame();
}

void Level37::ActiveOutLine() { LightOutlines(outLines); }

void PictureController::OnHit(Tween) {
  pin->SetActive(true);
  tween::RotateZ(pin, -180, kScrewSeconds, tween::Turn::Whole).Ease(Ease::Linear);
  tween::Scale(pin, sizePinInit, kScrewSeconds).Ease(Ease::Linear);
  Level37::Instance->PlayScrewSfx();
  collider2D->SetEnabled(false);
  // The check does not wait for the pin, which still turns and grows for 0.6 seconds after it.
  Level37::Instance->CheckWinLevel();
}

}  // namespace kk
