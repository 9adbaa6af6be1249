/*
 * Dragging and snapping come from SlotController; this adds the sounds and the win check. A part
 * that hits its slot raises OnCheckWin, and the level, subscribed to every listed part at start,
 * tests all the flags. When they all hold, the parts are blocked and the ending runs.
 */
#include "levels/main/king_crab/king_crab.h"

#include "core/audio_manager.h"
#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(KingCrabPath, PieceFlag);
KK_CLASS(KingCrabPathControllers, SlotController, item, placeholder, coll2D, placeSfx, pickSfx);
KK_CLASS(NewLevel53, LevelBase, kingCrabPaths, dragDropKingCrabPaths, decoration, smokeParticle,
         eatClip);

void KingCrabPathControllers::OnStart() {
  SlotController::OnStart();
  Piece()->SetAngle(RandomTilt());
}

void KingCrabPathControllers::OnPick() { AudioManager::PlaySFX(pickSfx, 1); }

void KingCrabPathControllers::OnDrop() { AudioManager::PlaySFX(placeSfx, 1); }

void KingCrabPathControllers::OnHit(Tween) {
  // The collider goes off before the event, so the part is out of play by the time the level
  // checks.
  coll2D->SetEnabled(false);
  OnCheckWin();
}

void NewLevel53::OnStart() {
  LevelBase::OnStart();
  for (const auto& path : dragDropKingCrabPaths)
    path->OnCheckWin.Add(this, &NewLevel53::CheckWinLevel);
}

void NewLevel53::CheckWinLevel() {
  if (!AllCorrect(kingCrabPaths)) return;

  for (const auto& path : dragDropKingCrabPaths) path->IsBlocked = true;
  Start(IEEndGame());
}

Routine NewLevel53::IEEndGame() {
  // The fade lasts as long as the first wait, so the eating sound starts when the decoration is
  // fully shown.
  tween::Fade(decoration, 1, 1);
  PlayParticle();
  co_await Seconds(1);
  AudioManager::PlaySFX(eatClip, 1);
  co_await Seconds(1);
  EndGame();
}

void NewLevel53::PlayParticle() {
  smokeParticle->object()->SetActive(true);
  smokeParticle->Play();
}

}  // namespace kk
