/*
 * Drives the buttons over a level and the panel at its win. A timer started with the form leads to
 * polling for a rewarded video, and the skip button appears once there is one. The ShowEndGame
 * methods bring up the win panel, put away the in-play buttons and, in two of the three cases,
 * refresh the ad-free offer. Next and home go through an interstitial and change scene or level in
 * its callback, while restart acts directly.
 */
#include "screens/game_form.h"

#include "ads/admob_manager.h"
#include "ads/max_ads_manager.h"
#include "core/level_manager.h"
#include "core/remote_config_manager.h"
#include "core/save_manager.h"
#include "engine/base/log.h"
#include "engine/download/keyed.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "screens/actions.h"
#include "screens/pause_popup.h"

namespace kk {
namespace {

using Tarrow::Game::RemoteConfigManager;
using Tarrow::Game::TypeRemoteConfig;

constexpr float kSecondsBeforeSkip = 5;
// Delay counts in milliseconds, whereas After, which takes the constant above, counts in seconds.
constexpr int kSkipPollMilliseconds = 1000;
// Values of the remote setting remove_ads: 0 withholds the offer, 1 selects the "skip-ads-min"
// picture, and any other value selects "skip-ads-lvl".
constexpr int kNoAdFreeOffer = 0, kTimedAdFreeOffer = 1;

// Adds a CanvasGroup where the object has none, so the caller need not prepare it.
void SetAlpha(Ref<Object> object, float alpha) {
  const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
  (group ? group : object->Add<CanvasGroup>())->alpha = alpha;
}

}  // namespace

KK_CLASS(UIWinGame, UIFormBase, buttonNext, buttonFakeNext);
KK_CLASS(UIFormGame, UIFormBase, uiWinGame, buttonPause, buttonSkip, buttonBackSkip,
         popUpSettingInGame, gobSkipAds, OnClickPause, OnClickCheat, OnClickRestart, OnClickNext,
         OnClickFakeNext, OnClickHome, OnClickSkipAds, OnClickSkip);

// Shows at most one of the two buttons. Passing nullptr matches neither, so both go.
void UIWinGame::ShowWith(Ref<Object> next) {
  Show();
  for (const Ref<Object> button : {buttonNext, buttonFakeNext}) button->SetActive(button == next);
}

void UIFormGame::OnCreate() {
  // The first form stays the instance; a second one removes itself before it touches any setting.
  if (instance) return Destroy(object());
  instance = this;

  if (prefs::GetInt("UIHide") == 1) {
    SetAlpha(buttonBackSkip, 0);
    FadeWinPart("TopBar", 0);
    FadeWinPart("Character", 0);
  }
}

void UIFormGame::OnStart() {
  IsLoadAds = false;
  // OfferSkip first looks for a video after these five seconds, so the button cannot come earlier
  // even if one is ready.
  After(kSecondsBeforeSkip, [this] { StartTask(OfferSkip()); });
}

// IsLoadAds is both the result and the stop signal: setting it from outside ends the polling at
// the next check without showing the button.
Routine UIFormGame::OfferSkip() {
  while (!IsLoadAds) {
    if (MaxAdsManager::instance->IsRewardVideoAvailable()) {
      IsLoadAds = true;
      buttonSkip->object()->SetActive(true);
    }
    co_await Delay(kSkipPollMilliseconds);
  }
}

void UIFormGame::ShowEndGame() {
  uiWinGame->EndGameNormal();
  buttonBackSkip->SetActive(false);
  RefreshAdFreeOffer();
}

void UIFormGame::ShowEndGameWithFakeNext() {
  uiWinGame->EndGameWithFakeNext();
  buttonBackSkip->SetActive(false);
}

void UIFormGame::ShowEndGameWithoutNext() {
  uiWinGame->EndGameWithoutNext();
  buttonBackSkip->SetActive(false);
  RefreshAdFreeOffer();
}

// The offer needs all four: an interstitial already shown, a mode other than 0, a rewarded video
// ready to pay for it, and no ad-free period running.
void UIFormGame::RefreshAdFreeOffer() {
  const int mode = RemoteConfigManager::instance->GetValue(TypeRemoteConfig::remove_ads);
  const Ref<MaxAdsManager> ads = MaxAdsManager::instance;
  gobSkipAds->object()->SetActive(ads->interShowed >= 1 && mode != kNoAdFreeOffer &&
                                  ads->IsRewardVideoAvailable() &&
                                  !AdmobManager::instance->isSkippingAds);
  StartTask(ShowOfferPicture(mode == kTimedAdFreeOffer ? "skip-ads-min" : "skip-ads-lvl"));
}

Routine UIFormGame::ShowOfferPicture(std::string key) {
  const auto picture = download::LoadSprite(key);
  co_await picture;
  // The button may have gone while the picture loaded, hence the second test. If the load fails,
  // the old picture stays.
  if (picture->Succeeded() && gobSkipAds) gobSkipAds->image()->sprite = picture->result;
}

void UIFormGame::FadeWinPart(std::string_view name, float alpha) {
  SetAlpha(uiWinGame->object()->Find(name), alpha);
}

void UIFormGame::OnClickPause() {
  PlayClick();
  popUpSettingInGame->Show();
}

void UIFormGame::OnClickCheat() {
  // The count goes up before the test, so the first press (1, odd) hides the parts and the second
  // (2, even) shows them again.
  const bool shown = ++count_ % 2 == 0;
  buttonBackSkip->SetActive(shown);
  for (const auto part : {"TopBar", "Character", "ThumbsUp"}) FadeWinPart(part, shown ? 1 : 0);
}

void UIFormGame::OnClickRestart() {
  PlayClick();
  LevelManager::instance->RestartLevel();
}

void UIFormGame::OnClickNext() {
  PlayClick();
  MaxAdsManager::instance->ShowInter(AdsPos::NextLevel, [] {
    log::Error("Next Level");
    // currentLevel is read when the callback runs, not when the button is pressed.
    LevelManager::instance->SetLevel(LevelManager::currentLevel + 1);
  });
}

// The first win of the level that opened a new block leads home, where the list slides to the
// new page. The panel also comes after a replay while that block is the newest, and then the
// button leads on to the next level like the plain one.
void UIFormGame::OnClickFakeNext() {
  const int level = LevelManager::currentLevel;
  const auto& completions = SaveManager::saveData.totalRetries;
  // totalRetries is used as a count of completions per level. With level 8 just won for the first
  // time and 9 the highest unlocked, this goes home; a second win makes the count 2 and goes on to
  // 9. Neither branch needs a click here, as both handlers play it.
  const bool firstWin = completions.contains(level) && completions.at(level) == 1;
  if (firstWin && level + 1 == LevelManager::HighestUnlockedLevel()) {
    OnClickHome();
  } else {
    OnClickNext();
  }
}

void UIFormGame::OnClickHome() {
  PlayClick();
  MaxAdsManager::instance->ShowInter(AdsPos::HomeWinLevel, [] {
    log::Error("Return Home");
    scenes::Load(kHomeScene);
  });
}

void UIFormGame::OnClickSkipAds() {
  PlayClick();
  MaxAdsManager::instance->ShowVideoAds(AdsPos::SkipAds, [offer = gobSkipAds] {
    offer->object()->SetActive(false);
    AdmobManager::instance->BeginSkipAds();
  });
}

void UIFormGame::OnClickSkip() {
  PlayClick();
  log::Info("Skip");
  // Hiding waits until the video is watched through; if it is not, the form stays up and play goes
  // on.
  SkipLevelForVideo([self = Ref(this)] { self->Hide(); });
}

}  // namespace kk
