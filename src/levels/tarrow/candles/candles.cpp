/*
 * Lights candles by touch and counts them in dictCandle. Each small candle is recorded once and
 * brightens the room and cake a step; the big one answers only when the map holds exactly kCandles
 * entries. Lighting it turns both sprites white and starts Celebrate, a timed routine that ends
 * the level.
 */
#include "levels/tarrow/candles/candles.h"

#include "core/audio_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/haptics/haptics.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk::Tarrow::Game::Level7 {
namespace {

constexpr size_t kLightSound = 0, kPartySound = 2, kFireworkSound = 3;
constexpr float kTintSeconds = 0.1f;
constexpr Color kRoomStep{10.f / 255, 10.f / 255, 10.f / 255, 0};
constexpr Color kCakeStep{5.f / 255, 5.f / 255, 5.f / 255, 0};
constexpr float kShadowAlpha = 0.2f, kShadowSeconds = 0.4f;
constexpr float kGarlandY = 6.24f, kGarlandSeconds = 1;
constexpr int kBurstGapMs = 100, kPartyMs = 6000;

}  // namespace

KK_CLASS(Level7, TarrowLevelBase, sprBackground, sprCandleBigShadow, sprCake, audioClips,
         trHappyBirthday, gobFireworks);

void Level7::OnStart() {
  TarrowLevelBase::OnStart();
  dictCandle = {};
}

void Level7::BeganEvent(Vec2 vPos) {
  TarrowLevelBase::BeganEvent(vPos);
  if (!gobTouchSelected) return;
  const Ref<Object> picked = gobTouchSelected;
  const int k = picked->InstanceId();
  if (picked->name == "Candle" && !dictCandle.contains(k)) {
    dictCandle[k] = true;
    LightSmall(picked);
  } else if (picked->name == "CandleMain" && dictCandle.size() == kCandles) {
    tween::Color(sprBackground, colors::kWhite, kTintSeconds);
    tween::Color(sprCake, colors::kWhite, kTintSeconds);
    // The big candle joins the same map, which grows from nine entries to ten, so a second press
    // fails the size test and cannot start another party.
    dictCandle[k] = true;
    Light(picked);
    StartTask(Celebrate());
  }
}

void Level7::MoveEvent(Vec2 /*vPos*/) {}

void Level7::LightSmall(Ref<Object> candle) {
  Light(candle);
  // Finishes a tint still running, so that a quick second candle adds its step to the full colour
  // and not to one half-way there.
  tween::Complete(sprBackground);
  tween::Color(sprBackground, sprBackground->color + kRoomStep, kTintSeconds);
  tween::Color(sprCake, sprCake->color + kCakeStep, kTintSeconds);
}

void Level7::Light(Ref<Object> candle) {
  AudioManager::PlaySFX(audioClips.at(kLightSound), 1);
  candle->Get<Skeleton>()->state.SetAnimation(0, "fire", true);
}

Routine Level7::Celebrate() {
  tween::Fade(sprCandleBigShadow, kShadowAlpha, kShadowSeconds);
  tween::MoveY(trHappyBirthday, kGarlandY, kGarlandSeconds).Ease(Ease::OutSine);
  AudioManager::PlaySFX(audioClips.at(kFireworkSound), 1);
  // Three fireworks are needed in the list, as at throws on a missing index.
  gobFireworks.at(0)->SetActive(true);
  haptics::Play(HapticType::SoftImpact);

  co_await Delay(kBurstGapMs);
  for (int i = 0; i < 2; ++i) {
    AudioManager::PlaySFX(audioClips.at(kFireworkSound), 1);
    haptics::Play(HapticType::SoftImpact);
  }
  gobFireworks.at(1)->SetActive(true);
  gobFireworks.at(2)->SetActive(true);
  AudioManager::PlaySFX(audioClips.at(kPartySound), 1);

  // The level ends 6.1 seconds after the big candle is lit: 100 ms between bursts, then 6000.
  co_await Delay(kPartyMs);
  EndGame();
}

}  // namespace kk::Tarrow::Game::Level7
