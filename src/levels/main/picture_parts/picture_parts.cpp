/*
 * Runs a level in which parts are put in their places. Each controller raises OnCheckWin when its
 * part is placed, and the level then looks at all the parts. Once they are all correct it blocks
 * the controllers and plays a closing scene before ending the game.
 */
#include "levels/main/picture_parts/picture_parts.h"

#include "core/audio_manager.h"
#include "engine/scene/describe.h"

namespace kk {
namespace {

constexpr float kPulseSeconds = 0.5f;

}  // namespace

KK_CLASS(PicturePart, PieceFlag);
KK_CLASS(PicturePartController, SlotController, item, placeholder, placeSfx, pickSfx, OnCheckWin);
KK_CLASS(NewLevel57, LevelBase, pictureParts, picturePartControllers, decor, objectsEndGame,
         CheckWinLevel);

void PicturePartController::OnStart() {
  SlotController::OnStart();
  Piece()->SetAngle(RandomTilt());
}

void PicturePartController::OnPick() { AudioManager::PlaySFX(pickSfx, 1); }

void PicturePartController::OnDrop() { AudioManager::PlaySFX(placeSfx, 1); }

void NewLevel57::OnStart() {
  LevelBase::OnStart();
  for (const auto& controller : picturePartControllers) {
    controller->OnCheckWin.Add(this, &NewLevel57::CheckWinLevel);
  }
}

void NewLevel57::CheckWinLevel() {
  if (!AllCorrect(pictureParts)) return;

  // Parts can be taken off again, so they are locked before the closing scene, which also keeps
  // CheckWinLevel from starting it twice.
  for (const auto& controller : picturePartControllers) controller->IsBlocked = true;
  Start(IEEndGame());
}

Routine NewLevel57::IEEndGame() {
  co_await Seconds(1);
  tween::Fade(decor, 1, 1);
  // Signed, so that n - 2 can go below zero: a lone object gives -1 and is shown without a pulse.
  // With five objects, 0 to 2 pulse to 0.65, 3 pulses to 0.53 and 4 stays still.
  const int n = static_cast<int>(objectsEndGame.size());
  for (int j = 0; j < n; ++j) {
    const auto& shown = objectsEndGame[j];
    shown->SetActive(true);
    if (j < n - 2) {
      tween::Scale(shown, 0.65f, kPulseSeconds)
          .Ease(Ease::OutQuad)
          .Loops(Tween::kForever, LoopType::Yoyo);
    } else if (j == n - 2) {
      tween::Scale(shown, 0.53f, kPulseSeconds).Loops(Tween::kForever, LoopType::Yoyo);
    }
  }
  // Leaves a second for the fade and the pulses, which were started without being awaited.
  co_await Seconds(1);
  EndGame();
}

}  // namespace kk
