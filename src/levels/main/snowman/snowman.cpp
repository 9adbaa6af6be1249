/*
 * Lets loose decorations be dragged onto slots and ends the level once they are all placed. A
 * release reaches CheckItemPlacement, which either places the piece on a near slot or lets it
 * fall. On a hit the slot is struck from the lists of the pieces that share it, and OnCheckWin
 * calls the level, which bound itself to that event in SetUp. When the last item is correct, the
 * controllers are blocked and a coroutine plays the ending.
 */
#include "levels/main/snowman/snowman.h"

#include "core/audio_manager.h"
#include "engine/scene/describe.h"

namespace kk {
namespace {

constexpr float kPulseSeconds = 0.5f;
constexpr float kHappyMouthScale = 0.42f;
constexpr float kWaveDegrees = 30;

}  // namespace

KK_CLASS(DecorationItem, PieceFlag);
KK_CLASS(DecorationController, SlotController, item, sameSizeItems, placeholders, coll2D, placeSfx,
         pickSfx, firstCorrectItem, rb, OnCheckWin, offsetVector, MouseDown, MouseDrag, MouseUp);
KK_CLASS(NewLevel70, LevelBase, decorationControllers, decorationItems, snowParticle, audioSource,
         bgMusic, christmasSound, numSnowFlake, sadMouth, sadMouthPlaceholder, happyMouth,
         rightHand, leftHand, CheckWinLevel);

// OnHit strikes a taken slot from the shared lists, so a placed piece answers from
// correctPlaceholder instead.
Ref<Object> DecorationController::Slot() const {
  if (item->IsCorrect) return correctPlaceholder;
  return placeholders.empty() ? Ref<Object>() : placeholders.front();
}

// Held or placed, it passes over the loose ones: pushed along by the finger, they could be
// squeezed through the walls at the sides of the yard and out of reach.
void DecorationController::Hold() {
  rb->bodyType = BodyType::Kinematic;
  rb->SetVelocity({});
  coll2D->isTrigger = true;
}

void DecorationController::HandleMouseAction(AudioClip sfx, bool press) {
  if (IsBlocked) return;

  AudioManager::PlaySFX(sfx, 1);
  if (press) {
    SlotController::MouseDown();
  } else {
    SlotController::MouseUp();
  }
}

void DecorationController::Follow(Vec3 wanted) {
  SlotController::Follow(wanted);
  Hold();
}

void DecorationController::CheckItemPlacement() {
  // Cleared first, so that a slot found at an earlier release cannot count when none is near now.
  correctPlaceholder = {};
  for (const auto& slot : placeholders) {
    if (IsNear(slot)) {
      // The first near slot in list order wins, even if a later one is closer.
      correctPlaceholder = slot;
      break;
    }
  }
  if (correctPlaceholder && CanGoOn()) {
    MoveItemToPlaceholder();
  } else {
    MoveToInitPos();
  }
}

void DecorationController::MoveItemToPlaceholder() {
  Hold();
  const Vec3 slot = correctPlaceholder->Position();
  Place({slot.x, slot.y, 0});
}

void DecorationController::OnHit(Tween) {
  const Ref<Object> taken = correctPlaceholder;
  for (const auto& other : sameSizeItems) {
    std::erase(other->Get<DecorationController>()->placeholders, taken);
  }
  coll2D->SetEnabled(false);
  OnCheckWin();
}

// Moves nothing by itself: the body turns dynamic and solid again and falls from where it was let
// go.
void DecorationController::MoveToInitPos() {
  rb->bodyType = BodyType::Dynamic;
  rb->SetVelocity({});
  coll2D->isTrigger = false;
  item->IsCorrect = false;
}

void NewLevel70::OnStart() {
  LevelBase::OnStart();
  SetUp();
  snowParticle->Play();
  PlayBGMusic();
}

void NewLevel70::SetUp() {
  for (const auto& controller : decorationControllers) {
    controller->OnCheckWin.Add(this, &NewLevel70::CheckWinLevel);
  }
}

void NewLevel70::PlayBGMusic() {
  audioSource->clip = bgMusic;
  audioSource->loop = true;
  audioSource->Play();
}

void NewLevel70::CheckWinLevel() {
  if (!AllCorrect(decorationItems)) return;

  // Blocked before the ending starts, so that no piece can be picked up while it plays.
  for (const auto& controller : decorationControllers) controller->IsBlocked = true;
  Start(IEEndGame());
}

Routine NewLevel70::IEEndGame() {
  snowParticle->rate = static_cast<float>(numSnowFlake);
  sadMouth->SetActive(false);
  sadMouthPlaceholder->SetActive(false);
  happyMouth->object()->SetActive(true);
  tween::Scale(happyMouth->object(), kHappyMouthScale, kPulseSeconds)
      .Loops(Tween::kForever, LoopType::Yoyo);
  for (const auto& hand : {rightHand, leftHand}) {
    tween::ShakeRotation(hand, Vec3(0, 0, kWaveDegrees), 1,
                         {.vibrato = 0, .randomness = 90, .fadeOut = true})
        .Loops(Tween::kForever, LoopType::Yoyo);
  }
  co_await Seconds(1);
  audioSource->Stop();
  AudioManager::PlaySFX(christmasSound, 1);
  // Without a clip the wait is 0 seconds and the level ends at once.
  co_await Seconds(christmasSound ? christmasSound->length : 0);
  EndGame();
}

}  // namespace kk
