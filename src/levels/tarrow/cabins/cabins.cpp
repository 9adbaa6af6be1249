/*
 * Moves cabins up their rails by touch. A press selects a cabin, and each move adds the finger's
 * vertical step to its height through the follow_ tween, until a step past the rail's top hands it
 * to PushOverTop. That releases the cabin and either drops it back or tweens it to its lock, and
 * the end of that tween runs CabinsMoveDone, a delayed sound and CheckWin. The flags in
 * dictStackCabin decide both which cabin may be taken next and when the level is won.
 */
#include "levels/tarrow/cabins/cabins.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/haptics/haptics.h"
#include "engine/physics2d/collider.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk::Tarrow::Game::Level36 {
namespace {

constexpr size_t kMoveSound = 0, kStopSound = 1, kWinSound = 2;
constexpr float kFollowSeconds = 0.1f;
constexpr float kFastFinger = 10;  // world units a second
constexpr int kSlipChances = 3, kOfChances = 10;
constexpr float kSlipLow = -3.5f, kSlipHigh = -3, kSettleSeconds = 0.3f;
constexpr float kBumpTo = -6.5f;
constexpr float kJoltSeconds = 0.1f, kJoltBackSeconds = 0.05f;
constexpr Vec3 kJolt{0, 0.05f, 0};
constexpr int kMoveSoundMs = 500, kLockSoundMs = 300, kWinMs = 3000;

}  // namespace

KK_CLASS(Level36, TarrowLevelBase, audioClips, catSke);

void Level36::OnStart() {
  TarrowLevelBase::OnStart();
  // Every name needs an entry here: MayTake reads the flags with at, which throws on a missing
  // key, and CheckWin would count an empty map as all locked.
  dictStackCabin = {{"Stack1", false}, {"Stack2", false}, {"Stack3", false}};
  catSke->state.SetAnimation(0, "idle", true);
}

// A cabin may be taken once every cabin before it is locked.
bool Level36::MayTake(const std::string& cabin) const {
  // Stack1 falls through to false, but BeganEvent handles it before asking.
  if (cabin == "Stack2") return dictStackCabin.at("Stack1");
  if (cabin == "Stack3") return dictStackCabin.at("Stack1") && dictStackCabin.at("Stack2");
  return false;
}

void Level36::BeganEvent(Vec2 vPos) {
  if (isWinLevel) return;
  RemoveSelected();
  TarrowLevelBase::BeganEvent(vPos);
  if (!gobTouchSelected) return;
  if (gobTouchSelected->name == "Stack1") {
    tween::Kill(gobTouchSelected);
  } else if (!MayTake(gobTouchSelected->name)) {
    return RemoveSelected();
  }
  // Gives the first move a starting time, so its speed is measured from the press.
  lastTimeMove = Time::Now();
}

void Level36::MoveEvent(Vec2 vPos) {
  TarrowLevelBase::MoveEvent(vPos);
  if (!gobTouchSelected) return;
  const Ref<Object> cabin = gobTouchSelected;
  // Each move starts where the last one was going, so that the cabin keeps up with the finger.
  follow_.Complete();
  const float dy = currentMovePost.y - lastMovePost.y;
  const float speed = dy / Interval(lastTimeMove, Time::Now());
  // With the cabin at -4 and a step of 0.5, e is -3.5 and the cabin follows; from -1.8 the same
  // step gives -1.3, past the top at -1.5.
  const float e = cabin->LocalPosition().y + dy;
  if (e >= kRailBottom && e <= kRailTop) {
    isAudioBot = false;
    follow_ = tween::LocalMoveY(cabin, e, kFollowSeconds).Ease(Ease::Flash);
    if (std::abs(speed) > kFastFinger) PlayAudioMove();
  } else if (e > kRailTop) {
    PushOverTop(cabin, e);
  } else {
    // A step below -7 sends the cabin to -6.5, half a unit inside the rail.
    tween::LocalMoveY(cabin, kBumpTo, kFollowSeconds);
    AudioMoveStopBot();
  }
  lastMovePost = currentMovePost;
  lastTimeMove = Time::Now();
}

// Over the top, a cabin either locks in its place or, three times in ten, slips half-way back.
// Either way the finger lets go of it.
void Level36::PushOverTop(Ref<Object> cabin, float e) {
  isAudioBot = false;
  // Keeps a long step from overshooting the lock: an e of 0.2 becomes -0.35, while -1.2 stays as
  // it is.
  cabin->SetLocalPosition(Vec2(cabin->LocalPosition().x, std::clamp(e, kRailTop, kLocked)));
  if (Random().Range(0, kOfChances) < kSlipChances) {
    // The slip ends between -3.5 and -3, inside the rail, and sets no flag, so the cabin has to be
    // pushed again.
    tween::LocalMoveY(cabin, Random().Range(kSlipLow, kSlipHigh), kSettleSeconds)
        .Ease(Ease::OutQuad);
    PlayAudioMove();
  } else {
    // The cabin counts as locked only when this tween ends, so the next one cannot be taken while
    // it settles.
    tween::LocalMoveY(cabin, kLocked, kSettleSeconds).Ease(Ease::OutQuad).OnComplete([this, cabin] {
      CabinsMoveDone(cabin);
    });
  }
  RemoveSelected();
}

void Level36::UpEvent(Vec2 vPos) {
  if (!gobTouchSelected) return;
  // The speed only goes to the log; it does not throw the cabin.
  const float releaseSpeed =
      (WorldPoint(vPos).y - lastMovePost.y) / Interval(lastTimeMove, currentTimeMove);
  log::Error("cabin let go at {} units a second", releaseSpeed);
  RemoveSelected();
}

void Level36::PlayAudioMove() {
  if (isAudioMove) return;
  AudioManager::PlaySFX(audioClips.at(kMoveSound), 1);
  isAudioMove = true;
  StartTask(CoolAudioMove());
}

Routine Level36::CoolAudioMove() {
  co_await Delay(kMoveSoundMs);
  isAudioMove = false;
}

void Level36::AudioMoveStopBot() {
  if (isAudioBot) return;
  isAudioBot = true;
  AudioManager::PlaySFX(audioClips.at(kStopSound), 1);
}

void Level36::CabinsMoveDone(Ref<Object> cabin) {
  dictStackCabin[cabin->name] = true;
  cabin->Get<BoxCollider2D>()->SetEnabled(false);

  const Ref<Object> stage = object();
  const Vec3 p = stage->Position();
  // The resting place is read before the shake, so the stage can return to the same x and y
  // afterwards, at z 0.
  tween::ShakePosition(stage, kJolt, kJoltSeconds,
                       {.vibrato = 1, .randomness = 0.1f, .fadeOut = true})
      .OnComplete([stage, p] { tween::Move(stage, Vec3(p.x, p.y, 0), kJoltBackSeconds); });
  StartTask(AudioMoveStopTop());
}

Routine Level36::AudioMoveStopTop() {
  co_await Delay(kLockSoundMs);
  AudioManager::PlaySFX(audioClips.at(kStopSound), 1);
  haptics::Play(HapticType::SoftImpact);
  co_await CheckWin();
}

Routine Level36::CheckWin() {
  const bool allLocked =
      std::ranges::all_of(dictStackCabin, [](const auto& cabin) { return cabin.second; });
  if (!allLocked) co_return;
  // Set before the wait, so that presses during the three seconds of the win are ignored.
  isWinLevel = true;
  catSke->state.SetAnimation(0, "win", false);
  AudioManager::PlaySFX(audioClips.at(kWinSound), 1);
  co_await Delay(kWinMs);
  EndGame();
}

}  // namespace kk::Tarrow::Game::Level36
