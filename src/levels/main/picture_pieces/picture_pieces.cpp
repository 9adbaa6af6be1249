/*
 * Runs a level in which tilted pieces are put back in place. The controllers only raise events;
 * the level listens to them, plays the sounds and checks for the win.
 */
#include "levels/main/picture_pieces/picture_pieces.h"

#include "core/audio_manager.h"
#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(PicturePiece, PieceFlag);
KK_CLASS(PicturePieceController, SlotController, picturePiece, placeholder);
KK_CLASS(Level42New, LevelBase, picturePieces, dragPicturePieces, pickSfx, dropSfx, PlayPickSfx,
         PlayDropSfx);

void Level42New::OnStart() {
  LevelBase::OnStart();
  SetUpPicturePiece();
}

void Level42New::SetUpPicturePiece() {
  for (size_t i = 0; i < picturePieces.size(); ++i) {
    picturePieces[i]->object()->SetAngle(RandomTilt());
    // Piece and controller are paired by index. `at` throws if there are fewer controllers than
    // pieces.
    const auto& piece = dragPicturePieces.at(i);
    piece->OnWinLevel.Add(this, &Level42New::CheckWinLevel);
    piece->OnPlayPickSfx.Add(this, &Level42New::PlayPickSfx);
    piece->OnPlayDropSfx.Add(this, &Level42New::PlayDropSfx);
  }
}

void Level42New::PlayPickSfx() { AudioManager::PlaySFX(pickSfx, 1); }

void Level42New::PlayDropSfx() { AudioManager::PlaySFX(dropSfx, 1); }

// A piece can still be taken off its place, so the win comes at the release of the last one.
void Level42New::CheckWinLevel() {
  if (!AllCorrect(picturePieces)) return;

  // Every piece is locked before the end, so none can be lifted off again once the level is won.
  for (const auto& piece : dragPicturePieces) piece->IsBlocked = true;
  EndGame();
}

}  // namespace kk
