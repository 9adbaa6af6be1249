/*
 * Runs the doll puzzle: a press picks a doll up, dragging trades its home with that of a doll it
 * comes near, and a release sends it to whatever home it then owns. DollController moves the
 * object and raises OnDrag and OnEndDrag; SwapDolls and EndSwap on Level14 do the trading and the
 * homecoming. The order is tested when a released doll has arrived, by actual x positions and not
 * by DollNumber. Once Ending has started, isBlock_ turns pointer events away.
 */
#include "levels/main/dolls/dolls.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween.h"

namespace kk {
namespace {

constexpr float kTallestFullWindow = 9.f / 16;  // aspect
constexpr float kMakeWaySeconds = 0.1f;
constexpr float kGoHomeSeconds = 0.25f;
constexpr float kStraightenSeconds = 0.2f;
constexpr float kBirdSongOverlap = 3;  // seconds of the song that the sunshine comes into
constexpr float kSkySeconds = 0.6f;

}  // namespace

KK_ENUM(DollNumber, One, Two, Three, Four, Five);
KK_CLASS(Doll, Component, dollNumber, initPosition);
KK_CLASS(DollController, Component, OnDrag, OnEndDrag);
KK_CLASS(Level14, LevelBase, dolls, dropDistance, pickSfx, dropSfx, rainSfx, birdSfx, rainParticle,
         cam, sunnyColor, numRateOverTime, audioSource, sunnyParticle, window, SwapDolls, EndSwap,
         PlayPickSfx, PlayDropSfx);

void Doll::OnStart() { initPosition = object()->Position2D(); }

Vec3 DollController::PointerWorld() const {
  const Vec2 pointer = input::PointerPosition();
  return Camera::Main()->ScreenToWorld(Vec3(pointer, mZCoord));
}

void DollController::OnPointerDown() {
  if (Level14::Instance->IsBlock()) return;

  AudioManager::PlaySFX(Level14::Instance->pickSfx, 1);
  haptics::Play(HapticType::MediumImpact);
  // The depth must be stored before PointerWorld is called, which uses it to place the pointer.
  // The offset then keeps the doll from jumping to the finger.
  mZCoord = Camera::Main()->DepthOf(object()->Position());
  mOffset = object()->Position() - PointerWorld();
}

void DollController::OnPointerDrag() {
  if (Level14::Instance->IsBlock()) return;

  object()->SetPosition(PointerWorld() + mOffset);
  OnDrag();
}

void DollController::OnPointerUp() {
  if (Level14::Instance->IsBlock()) return;

  OnEndDrag();
  tween::RotateZ(object(), 0, kStraightenSeconds);
}

void Level14::OnCreate() {
  LevelBase::OnCreate();
  Instance = this;
  sunnyParticle->object()->SetActive(false);
  audioSource->clip = rainSfx;
  audioSource->loop = true;
  audioSource->Play();
  FitWindow();
}

void Level14::FitWindow() {
  const float aspect = Screen::Aspect();
  if (aspect >= kTallestFullWindow || !window->sprite) return;

  const Vec2 drawn = window->size != Vec2() ? window->size : window->sprite->bounds.Size();
  // On a 9:20 screen the aspect is 0.45, and 0.45 / 0.5625 leaves 0.8 of the width.
  window->size = {drawn.x * (aspect / kTallestFullWindow), drawn.y};
}

void Level14::SwapDolls(Ref<Doll> choosedoll) {
  const Vec2 dragged = choosedoll->object()->Position2D();
  for (const auto& doll : dolls) {
    if (doll == choosedoll) continue;
    if (Distance(doll->object()->Position2D(), dragged) > dropDistance) continue;

    const Vec2 home = doll->GetInitPosition();
    const DollNumber number = doll->GetDollNumber();
    // Only homes and numbers trade here. The dragged doll stays under the pointer, and its new
    // home matters when EndSwap sends it there.
    doll->SetInitPosition(choosedoll->GetInitPosition());
    doll->SetDollNumber(choosedoll->GetDollNumber());
    choosedoll->SetInitPosition(home);
    choosedoll->SetDollNumber(number);

    tween::Kill(doll->object());
    tween::Move(doll->object(), Vec3(doll->GetInitPosition(), 0), kMakeWaySeconds);
    return;
  }
}

void Level14::EndSwap(Ref<Doll> choosedoll) {
  PlayDropSfx();
  tween::Move(choosedoll->object(), Vec3(choosedoll->GetInitPosition(), 0), kGoHomeSeconds)
      .OnComplete([this] {
        // A doll let go earlier can arrive after the win was found; without this test it would
        // unblock the dolls and could start Ending twice.
        if (ending_) return;
        isBlock_ = false;
        CheckWin();
      });
}

void Level14::CheckWin() {
  std::vector<float> xs;
  for (const auto& doll : dolls) xs.push_back(doll->object()->Position().x);
  // Looks for a neighbouring pair that breaks the order: x values 1, 2, 3 hold none for ascending,
  // while 1, 3, 2 break both directions.
  const bool ascending = std::ranges::adjacent_find(xs, std::greater{}) == xs.end();
  const bool descending = std::ranges::adjacent_find(xs, std::less{}) == xs.end();
  if (!ascending && !descending) return;

  isBlock_ = true;
  ending_ = true;
  Start(Ending());
}

Routine Level14::Ending() {
  rainParticle->rate = static_cast<float>(numRateOverTime);
  co_await Seconds(1);

  rainParticle->rate = 0;
  audioSource->Stop();
  AudioManager::PlaySFX(birdSfx, 1);
  // A 10 s song gives a wait of 7 s; a missing clip gives -3 and no wait.
  const float songLeft = (birdSfx ? birdSfx->length : 0) - kBirdSongOverlap;
  if (songLeft > 0) co_await Seconds(songLeft);

  tween::Field(cam, &Camera::background, sunnyColor, kSkySeconds).OnComplete([this] {
    sunnyParticle->object()->SetActive(true);
    sunnyParticle->Play();
    EndGame();
  });
}

void Level14::PlayPickSfx() { AudioManager::PlaySFX(pickSfx, 1); }

void Level14::PlayDropSfx() { AudioManager::PlaySFX(dropSfx, 1); }

}  // namespace kk
