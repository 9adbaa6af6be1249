/*
 * Seats keycaps on a sliding keyboard and plays the ending once all are correct. A keycap that
 * hits its slot is parented to it and bounces in, then asks the shared level instance to check.
 * The level blocks input, centres the keyboard while the camera zooms out, flashes the default
 * keycaps in turn and ends the game. Until then, the keyboard controller drags the board sideways.
 */
#include "levels/main/keyboard/keyboard.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "levels/main/common/single_instance.h"

namespace kk {

KK_CLASS(NewLv40, LevelBase, keycaps, keycapsDefault, placeSfx, pickSfx, pressKeySfx, cam, keyBoard,
         CheckWinLevel, PlayPickSfx, PlayPlaceSfx);
KK_CLASS(KeycapController, SlotController, keycap, frameHolder, coll2D, rdMin, rdMax);
KK_CLASS(KeyBoardController, Component, keyBoard, MouseDown, MouseDrag);

void NewLv40::OnCreate() {
  LevelBase::OnCreate();
  BecomeInstance(Instance, this);
}

void NewLv40::PlayPickSfx() { AudioManager::PlaySFX(pickSfx, 1); }
void NewLv40::PlayPlaceSfx() { AudioManager::PlaySFX(placeSfx, 1); }

void NewLv40::CheckWinLevel() {
  // Two keycaps may finish snapping after the keyboard is whole; it is finished once.
  if (isBlocked_ || !AllCorrect(keycaps)) return;

  isBlocked_ = true;
  // The slide and the zoom run together for one second, and the flashes hang on the zoom's
  // completion.
  tween::MoveX(keyBoard, 0, 1).Ease(Ease::Linear);
  tween::Field(cam, &Camera::orthographicSize, cam->orthographicSize + kZoomOut, 1)
      .OnComplete([this] { Start(ActiveKeycapDefault()); });
}

Routine NewLv40::ActiveKeycapDefault() {
  for (const auto& key : keycapsDefault) {
    key->SetActive(true);
    AudioManager::PlaySFX(pressKeySfx, 1);
    // Each key is put out before the next is lit, so the time grows with the list: 20 keys take
    // about 2 seconds.
    co_await Seconds(kFlashSeconds);
    key->SetActive(false);
  }
  EndGame();
}

void KeycapController::OnStart() {
  SlotController::OnStart();
  object()->SetAngle(LooseAngle());
}

float KeycapController::LooseAngle() const { return Random().Range(rdMin, rdMax); }

void KeycapController::OnHit(Tween snap) {
  coll2D->SetEnabled(false);
  // Seated under its slot, it rides with the keyboard, even while it is still snapping into place.
  snap.Kill();
  Piece()->SetParent(frameHolder);
  NewLv40::Instance->PlayPlaceSfx();
  // Local zero is the slot's own origin, so the target moves along if the keyboard is dragged
  // during the bounce. The win check waits until the bounce ends.
  tween::LocalMove(Piece(), Vec3(0), kMoveSeconds).Ease(Ease::OutBounce).OnComplete([] {
    NewLv40::Instance->CheckWinLevel();
  });
}

void KeyBoardController::MouseDown() {
  if (NewLv40::Instance->IsBlocked()) return;

  haptics::Play(HapticType::MediumImpact);
  mOffset = keyBoard->Position() - PointerWorldPosition();
}

void KeyBoardController::MouseDrag() {
  if (NewLv40::Instance->IsBlocked()) return;

  const Rect view = Camera::Main()->ViewRect();
  // The limit holds the keyboard's position, not its ends, which may leave the screen. With a view
  // from -3 to 3, a wanted x of 4.2 becomes 3.
  const float x = std::clamp(PointerWorldPosition().x + mOffset.x, view.x, view.Max().x);
  keyBoard->SetPosition({x, keyBoard->Position().y, keyBoard->Position().z});
}

}  // namespace kk
