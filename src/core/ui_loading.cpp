/*
 * Runs the loading screen: it shows the label, fills the ring over a set time and then lets the
 * "Init" scene take over. Begin starts the ring and then either shortens the wait, on a first
 * launch, or starts the wait for an app-open ad.
 */
#include "core/ui_loading.h"

#include "ads/admob_manager.h"
#include "core/pref_keys.h"
#include "engine/scene/describe.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kk {
namespace {

constexpr int kSettleFrames = 3;  // for the services to start
constexpr int kAdPollMilliseconds = 100;
constexpr float kAdGraceSeconds = 0.3f;

// It outlives the loading screen, so an ad that comes late is shown wherever the player is.
Routine ShowAppOpenAdWhenReady() {
  // The manager may not exist yet, so it is looked up again on each round. The wait has no time
  // limit.
  while (!AdmobManager::instance || !AdmobManager::instance->isAdsOpenAppAvail()) {
    co_await Delay(kAdPollMilliseconds);
  }
  AdmobManager::instance->ShowAppOpenAd();
}

}  // namespace

KK_CLASS(UILoading, Component, circleImage, loadingText, duration, SetDone, StartProgress);

void UILoading::OnStart() {
  Start(ShowLabel());
  Start(Begin());
}

Routine UILoading::ShowLabel() {
  co_await NextFrame();
  loadingText->Get<TextAnimation>()->SetEnabled(true);
  co_await NextFrame();
  loadingText->SetEnabled(true);
}

Routine UILoading::Begin() {
  co_await Frames(kSettleFrames);
  StartProgress();
  if (prefs::Has(pref_keys::kFirstAppOpen)) {
    StartDetachedTask(ShowAppOpenAdWhenReady());
  } else {
    // FillBar compares with the duration on every step, so the cut works while the ring is
    // filling: 4 seconds become about 1.33.
    SetDone();
    // With this key stored, later launches take the ad branch.
    prefs::SetInt(pref_keys::kFirstAppOpen, 1);
    prefs::Flush();
  }
}

void UILoading::SetDone() {
  isDone = true;
  duration /= 3;
}

void UILoading::StartProgress() { Start(FillBar()); }

Routine UILoading::FillBar() {
  asyncOperation = scenes::Load("Init");
  // The scene loads in the background but must not appear before the ring is full; it is released
  // below.
  asyncOperation->allowActivation = false;

  const float start = Time::Now();
  while (Time::Now() - start <= duration) {
    // At 1 second of 4 the ring stands at 0.25; if the duration is then cut, it jumps to 0.75.
    ShowProgress(InverseLerp(0, duration, Time::Now() - start));
    co_await NextPhysicsStep();
  }
  if (AdmobManager::instance && AdmobManager::instance->isAdmobInited) {
    co_await Seconds(kAdGraceSeconds);
    AdmobManager::instance->OnForceCloseAOA();
  }
  SetDone();
  asyncOperation->allowActivation = true;
  ShowProgress(1);
}

void UILoading::ShowProgress(float value) { circleImage->fillAmount = progress = value; }

}  // namespace kk
