/*
 * Changes how level tiles look and puts a native ad on an ad tile once one is ready. ShowLocked
 * and Open set a tile's look and its state together. WaitForAd polls the ad manager and hands it
 * the tile's views when an ad has loaded.
 */
#include "screens/tiles.h"

#include "ads/admob_manager.h"
#include "engine/scene/describe.h"

namespace kk {
namespace {

constexpr int kAdPollMilliseconds = 1000;

}  // namespace

KK_CLASS(UIScreen, Component, levelButtonPages);
KK_ENUM(LevelState, Passed, Locked, Playing);
KK_CLASS(LevelButton, Component, icon, levelState, button, txtLevel, isSpecialLevel, lockSpecial,
         txtRequiredLevel);
KK_CLASS(LevelButtonAds, Component, iconAds, tmeshHeader, tmeshBody, iconAdsMask);

void LevelButton::ShowLocked(int level, Sprite picture, Color tint) {
  icon->sprite = std::move(picture);
  icon->color = tint;
  // Level 7 is shown as "007".
  txtLevel->text = fmt::format("{:03}", level);
  txtLevel->object()->SetActive(true);
  levelState = LevelState::Locked;
}

void LevelButton::Open() {
  icon->color = colors::kWhite;
  if (lockSpecial) lockSpecial->SetActive(false);
  levelState = LevelState::Passed;
}

Routine LevelButtonAds::WaitForAd() {
  while (AdmobManager::instance && !IsLoadAds && !IsDestroy) {
    if (AdmobManager::instance->nativeAdLoaded) {
      // SetFilled turns the views on and sets IsLoadAds, which ends the loop after one more delay.
      SetFilled(true);
      AdmobManager::instance->ShowNativeAds(object(), iconAds, tmeshHeader, tmeshBody);
    }
    co_await Delay(kAdPollMilliseconds);
  }
}

void LevelButtonAds::SetFilled(bool filled) {
  IsLoadAds = filled;
  for (const auto part :
       {iconAdsMask, iconAds->object(), tmeshHeader->object(), tmeshBody->object()}) {
    part->SetActive(filled);
  }
}

}  // namespace kk
