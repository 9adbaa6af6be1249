/*
 * Carries a stamp with the pointer, slides the letter up and down, and ends the level once the
 * stamp sits in its place. StempController only moves the stamp and raises events; Level40New
 * answers them with scale, tilt and the snap onto the letter. When the snap completes, both the
 * stamp and the letter are blocked, and the postmark pops up before the level ends.
 */
#include "levels/main/stamp/stamp.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"

namespace kk {
namespace {

constexpr int kHeldOrder = 100;

Vec3 PointerAtDepth(float depth) {
  return Camera::Main()->ScreenToWorld(Vec3(input::PointerPosition(), depth));
}

}  // namespace

KK_CLASS(StempObject, PieceFlag);
KK_CLASS(Level40New, LevelBase, stempObject, sent, dropDistance, sizeInit, sizeIncrease, placeSfx,
         pickSfx, sentSfx, sentInitScale, placeHolder, mail, OnPressEvent, OnEndDrag);
KK_CLASS(StempController, Component, OnEndDrag, OnPressEvent, IsBlock, MouseDown, MouseDrag,
         MouseUp);
KK_CLASS(MoveMail, Component, mail, IsBlock, boundYLimit, mailSound, MouseDown, MouseDrag);

void Level40New::OnPressEvent() {
  // A stamp taken up again on its way to the letter stays loose.
  tween::Kill(Stamp());
  AudioManager::PlaySFX(pickSfx, 1);
  haptics::Play(HapticType::MediumImpact);
  tween::Scale(Stamp(), sizeIncrease, kMoveSeconds).Ease(Ease::Linear);
  tween::RotateZ(Stamp(), 0, kMoveSeconds).Ease(Ease::Linear);
}

void Level40New::OnEndDrag() {
  haptics::Play(HapticType::MediumImpact);
  tween::Scale(Stamp(), sizeInit, kMoveSeconds).Ease(Ease::Linear);
  AudioManager::PlaySFX(placeSfx, 1);

  if (Distance2D(Stamp()->Position(), placeHolder->Position()) < dropDistance) {
    tween::RotateZ(Stamp(), 0, kMoveSeconds).Ease(Ease::Linear);
    tween::Move(Stamp(), placeHolder->Position(), kMoveSeconds)
        .Ease(Ease::Linear)
        .OnComplete([this] {
          // The letter may have been nudged meanwhile.
          Stamp()->SetPosition(placeHolder->Position());
          // Set before the check, which returns early without it.
          stempObject->IsCorrect = true;
          CheckWinLevel();
        });
  } else {
    tween::RotateZ(Stamp(), RandomTilt(), kMoveSeconds).Ease(Ease::Linear);
  }
}

void Level40New::CheckWinLevel() {
  if (!stempObject->IsCorrect) return;

  // Nothing may move during the 0.3 seconds of the postmark's growth and the 0.5 seconds after it.
  Stamp()->Get<StempController>()->IsBlock = true;
  mail->IsBlock = true;
  sent->SetActive(true);
  tween::Scale(sent, sentInitScale, 0.3f).Ease(Ease::Linear).OnComplete([this] {
    AudioManager::PlaySFX(sentSfx, 1);
    After(0.5f, [this] { EndGame(); });
  });
}

void StempController::MouseDown() {
  if (IsBlock) return;

  OnPressEvent();
  Get<SpriteRenderer>()->sortingOrder = kHeldOrder;
  // The depth is kept from the press, so that each drag step maps the pointer onto the same plane.
  // The offset keeps the stamp from jumping to centre itself on the finger.
  mZCoord = Camera::Main()->WorldToScreen(object()->Position()).z;
  mOffset = object()->Position() - PointerAtDepth(mZCoord);
}

void StempController::MouseDrag() {
  if (IsBlock) return;

  const Rect view = Camera::Main()->ViewRect();
  const Vec3 wanted = PointerAtDepth(mZCoord) + mOffset;
  // The lower bound is kLowestY instead of the view's own edge, so the view's top must not lie
  // below it.
  object()->SetPosition({std::clamp(wanted.x, view.x, view.Max().x),
                         std::clamp(wanted.y, kLowestY, view.Max().y), wanted.z});
}

void StempController::MouseUp() {
  if (!IsBlock) OnEndDrag();
}

void MoveMail::MouseDown() {
  if (IsBlock) return;

  AudioManager::PlaySFX(mailSound, 1);
  haptics::Play(HapticType::MediumImpact);
  mOffset = mail->Position() - PointerWorldPosition();
}

void MoveMail::MouseDrag() {
  if (IsBlock) return;

  // With a limit of 2.5, a pointer at 3 and an offset of 0.2 give 3.2, which is held at 2.5.
  const float y = PointerWorldPosition().y + mOffset.y;
  mail->SetPosition(
      {mail->Position().x, std::clamp(y, -boundYLimit, boundYLimit), mail->Position().z});
}

}  // namespace kk
