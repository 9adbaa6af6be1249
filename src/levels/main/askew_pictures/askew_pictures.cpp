/*
 * Turns pictures by dragging, snaps them upright and ends the level when all are correct. Each
 * controller reports through OnCheckWin, to which SetUp adds the level's own check. A controller
 * whose OnFinishDrag is bound does not mark its picture correct; the event can start a cat's knock
 * instead, and KnockAskew then empties it so that the next straightening counts.
 */
#include "levels/main/askew_pictures/askew_pictures.h"

#include <algorithm>
#include <cmath>

#include "core/audio_manager.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"

namespace kk {
namespace {

// Where each hand reaches to, and how far it knocks its picture.
constexpr Vec3 kFirstReach{3.31f, -3.29f, 0};
constexpr Vec3 kSecondReach{-3.62f, -4.87f, 0};
constexpr float kFirstKnock = -17, kSecondKnock = 17;
constexpr float kReachSeconds = 0.6f, kKnockSeconds = 0.8f, kWithdrawSeconds = 1;

}  // namespace

KK_CLASS(GlassShine, Shine);
KK_CLASS(PictureRotationController, Component, speed, picture, OnFinishDrag, glassShine, effectSfx,
         rotateSfx, MouseDown, MouseDrag, MouseUp);
KK_CLASS(LvRotatePicture, LevelBase, pictureRotationControllers, catHand1, catHand2, pic3, pic4,
         outLines, camClor, meoSfx, meoHitSfx, CatHandAnim1, CatHandAnim2);

// For a turn about z alone, the quaternion's z is the sine of half the angle, so 0.01 means 2 *
// asin(0.01), about 1.15 degrees. Either sign passes.
bool PictureRotationController::IsUpright(Quat rotation) { return std::abs(rotation.z) <= 0.01f; }

void PictureRotationController::MouseDown() {
  AudioManager::PlaySFX(rotateSfx, 1);
  mouseStartX = input::PointerPosition().x;
}

void PictureRotationController::MouseDrag() {
  const float x = input::PointerPosition().x;
  const float dx = std::clamp(x - mouseStartX, -kMostPixels, kMostPixels);
  // With speed 10 and the full 4 pixels, a frame of 1/60 second turns the picture by about 0.67
  // degrees.
  picture->object()->Rotate({0, 0, speed * dx * Time::Delta()});
  mouseStartX = x;
}

void PictureRotationController::MouseUp() {
  const Ref<Object> frame = picture->object();
  // A picture let go too far from upright stays as it is, with its collider on, and can be dragged
  // again.
  if (!IsUpright(frame->Rotation())) return;

  if (OnFinishDrag.Empty()) {
    AudioManager::PlaySFX(effectSfx, 1);
    picture->IsCorrect = true;
    glassShine->SetEnabled(true);
  }
  // No new drag may disturb the snap. The collider stays off afterwards unless KnockAskew turns it
  // on again.
  Get<Collider2D>()->SetEnabled(false);
  tween::RotateZ(frame, 0, kSnapSeconds).Ease(Ease::OutBounce).OnComplete([this] {
    OnFinishDrag();
    OnCheckWin();
  });
}

void LvRotatePicture::OnStart() {
  LevelBase::OnStart();
  SetUp();
}

void LvRotatePicture::SetUp() {
  for (const auto& controller : pictureRotationControllers) {
    controller->OnCheckWin.Add(this, &LvRotatePicture::OnCheckWin);
  }
}

void LvRotatePicture::OnCheckWin() {
  const bool allStraight =
      std::ranges::all_of(pictureRotationControllers,
                          [](const auto& controller) { return controller->picture->IsCorrect; });
  if (!allStraight) return;

  log::Error("Win");
  Start(LightUpWall());
}

Routine LvRotatePicture::LightUpWall() {
  co_await FadeBackground(camClor);
  LightOutlines(outLines);
  EndGame();
}

void LvRotatePicture::CatHandAnim1() {
  Start(KnockAskew(catHand1, kFirstReach, pic3, kFirstKnock));
}

void LvRotatePicture::CatHandAnim2() {
  Start(KnockAskew(catHand2, kSecondReach, pic4, kSecondKnock));
}

Routine LvRotatePicture::KnockAskew(Ref<Object> hand, Vec3 reach,
                                    Ref<PictureRotationController> knocked, float tilt) {
  AudioManager::PlaySFX(meoSfx, 1);
  const Vec3 home = hand->Position();
  co_await tween::Move(hand, reach, kReachSeconds).Ease(Ease::Linear);

  knocked->picture->IsCorrect = false;
  AudioManager::PlaySFX(meoHitSfx, 1);
  // The withdrawal is not awaited: it runs beside the picture's swing and takes 0.2 seconds
  // longer, so the picture can be grabbed before the hand is home.
  tween::Move(hand, Vec3(home.x, home.y, 0), kWithdrawSeconds).Ease(Ease::Linear);
  co_await tween::RotateZ(knocked->picture->object(), tilt, kKnockSeconds).Ease(Ease::OutBounce);

  // From now on, setting it straight counts.
  knocked->Get<Collider2D>()->SetEnabled(true);
  knocked->OnFinishDrag.bindings.clear();
  knocked->OnFinishDrag.RemoveAdded();
}

}  // namespace kk
