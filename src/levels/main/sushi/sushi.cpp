/*
 * Runs two rounds of dragging, rice and then shushi, followed by an ending. Each hit reports to
 * Level32::Instance, which starts the next stage when all pieces of the round are correct. The
 * shushi colliders stay off until their bowl has arrived, so the second round cannot begin early.
 */
#include "levels/main/sushi/sushi.h"

#include "core/audio_manager.h"
#include "engine/scene/describe.h"
#include "levels/main/common/single_instance.h"

namespace kk {
namespace {

constexpr float kRiceBowlGoneX = -15;
constexpr float kShushiBowlY = -2;
constexpr Vec3 kDecorationPlace{-0.02f, 4.66f, 0};
constexpr Vec3 kRicerollPlace{0.09f, 4.68f, 0};
constexpr float kChopStickPickX = -2;
constexpr float kChopStickEatX = -6;

}  // namespace

KK_CLASS(Rice, PieceFlag);
KK_CLASS(Shushi, PieceFlag);
KK_CLASS(Level32, LevelBase, shushis, rices, bowlRice, bowlShushi, riceroll, decoration, chopStick,
         pickedRice, pickedShushi, placeSfx, pickSfx, eatSfx, CheckFinishDragRice,
         ChecFinishDragShushi, PlayPlaceSfx, PlayPickSfx);
KK_CLASS(PlateController, SlotController, placeHolder, coll2D);
KK_CLASS(RiceController, PlateController, rice, riceParent);
KK_CLASS(ShushiController, PlateController, shushi);

void Level32::OnCreate() {
  LevelBase::OnCreate();
  if (!BecomeInstance(Instance, this)) return;

  chopStick->SetActive(false);
  TurnOffShushiColliders();
}

void Level32::TurnOffShushiColliders() {
  for (const auto& shushi : shushis) shushi->Get<Collider2D>()->SetEnabled(false);
}

void Level32::PlayPlaceSfx() { AudioManager::PlaySFX(placeSfx, 1); }

void Level32::PlayPickSfx() { AudioManager::PlaySFX(pickSfx, 1); }

void Level32::CheckFinishDragRice() {
  if (AllCorrect(rices)) Start(ChangePlates());
}

void Level32::ChecFinishDragShushi() {
  if (AllCorrect(shushis)) Start(MoveObject());
}

Routine Level32::ChangePlates() {
  // Not awaited, so both bowls move during the same second.
  tween::MoveX(bowlRice, kRiceBowlGoneX, 1);
  bowlShushi->SetActive(true);
  co_await tween::MoveY(bowlShushi, kShushiBowlY, 1);

  for (const auto& shushi : shushis) {
    // Measured only now that the bowl has stopped, because a miss flies back to initPos. The
    // collider comes on last, so no piece can be picked up before its return place is set.
    const Vec3 onPlate = shushi->object()->Position();
    shushi->Get<ShushiController>()->SetUpInitPos(onPlate.x, onPlate.y);
    shushi->Get<Collider2D>()->SetEnabled(true);
  }
}

Routine Level32::MoveObject() {
  tween::Move(decoration, kDecorationPlace, 1).Ease(Ease::Linear);
  // The decoration needs 1 second and the riceroll 2, so waiting for the riceroll covers both.
  co_await tween::Move(riceroll, kRicerollPlace, 2).Ease(Ease::Linear);

  chopStick->SetActive(true);
  co_await tween::MoveX(chopStick, kChopStickPickX, 1).Ease(Ease::Linear);
  // Attached only after the chopstick has reached them, so they ride along on its way out but not
  // on its way in.
  pickedShushi->SetParent(chopStick);
  pickedRice->SetParent(chopStick);
  co_await tween::MoveX(chopStick, kChopStickEatX, 1).Ease(Ease::Linear);
  co_await IEEndGame();
}

Routine Level32::IEEndGame() {
  isBlocked_ = true;
  AudioManager::PlaySFX(eatSfx, 1);
  co_await Seconds(eatSfx->length);
  EndGame();
}

void PlateController::OnStart() {
  SlotController::OnStart();
  initPos = object()->Position();
}

void PlateController::OnMiss() {
  tween::Move(Piece(), initPos, kMoveSeconds).Ease(Ease::OutBounce);
}

void RiceController::OnHit(Tween) {
  placeHolder->SetActive(false);
  coll2D->SetEnabled(false);
  Piece()->SetParent(riceParent);
  // Comes last, because it may send the rice bowl away, and the piece must have changed parents by
  // then.
  Level32::Instance->CheckFinishDragRice();
}

void ShushiController::OnHit(Tween) {
  coll2D->SetEnabled(false);
  Level32::Instance->ChecFinishDragShushi();
}

}  // namespace kk
