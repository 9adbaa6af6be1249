/*
 * Lights the stars up to the one pressed and then picks an ending for the popup. Show connects
 * each star's event and reads the star target, so it has to run before a press can be heard. A
 * press reaches ListenerChooseStar through SelectStar, and on Android that starts either SayThanks
 * or RunReview. The review takes two steps in turn, Request and then Launch, each awaited through
 * AskStore.
 */
#include "screens/rating_popup.h"

#include <optional>

#include "core/remote_config_manager.h"
#include "engine/platform/platform.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "screens/actions.h"
#include "services/review.h"
#include "services/service.h"

namespace kk {
namespace {

using Tarrow::Game::RemoteConfigManager;
using Tarrow::Game::TypeRemoteConfig;

constexpr float kThanksGrowSeconds = 0.2f;
constexpr int kThanksMilliseconds = 1300;
constexpr float kReviewPauseSeconds = 0.2f;

// The answer is shared, since it may come after the popup has gone.
Routine AskStore(void (services::Review::*step)(services::Review::Done), bool* succeeded) {
  const auto answer = std::make_shared<std::optional<bool>>();
  (services::Get<services::Review>().*
   step)([answer](const std::string& error) { *answer = error.empty(); });
  // The optional stays empty until the callback writes to it, and an empty error string counts as
  // success.
  co_await Until([answer] { return answer->has_value(); });
  *succeeded = **answer;
}

}  // namespace

KK_CLASS(ButtonStarRateGame, Component, starIndex, starImage, btnStar, SelectStar);
KK_CLASS(PopUpRateGame, UIFormBase, buttonStarRateGames, txtThankyou, trStarParent,
         starTotalSelected, starTargetCanReview);

void ButtonStarRateGame::SelectStar() {
  PlayClick();
  actRateStar(starIndex);
}

void ButtonStarRateGame::SetActiveStar(bool isOn) {
  starImage->object()->SetActive(isOn);
  btnStar->SetEnabled(false);
}

void PopUpRateGame::Show() {
  for (const auto star : buttonStarRateGames) {
    star->actRateStar.Add(this, &PopUpRateGame::ListenerChooseStar);
  }
  starTargetCanReview =
      RemoteConfigManager::instance->GetValue(TypeRemoteConfig::star_review_target);
  UIFormBase::Show();
}

void PopUpRateGame::OnCloseButtonClicked() {
  PlayClick();
  Hide();
}

void PopUpRateGame::ListenerChooseStar(int star) {
  starTotalSelected = star;
  // With star 3, indexes 0 to 2 light up and the rest go dark. Both cases disable the button, so
  // no second press can follow.
  for (int i = 0; i < std::ssize(buttonStarRateGames); ++i) {
    buttonStarRateGames[i]->SetActiveStar(i < star);
  }

  if (platform::CurrentSettings().platform != PlatformKind::Android) return;
  // With a target of 4, three stars bring thanks and four bring the review.
  if (star < starTargetCanReview) {
    StartTask(SayThanks());
  } else {
    Start(RunReview());
  }
}

Routine PopUpRateGame::SayThanks() {
  const Ref<Object> thanks = txtThankyou->object();
  thanks->SetActive(true);
  tween::Scale(thanks, Vec3(1, 1, 0), kThanksGrowSeconds).Ease(Ease::InOutBounce).RealTime();
  co_await Delay(kThanksMilliseconds);
  Destroy(object());
}

Routine PopUpRateGame::RunReview() {
  co_await RealSeconds(kReviewPauseSeconds);
  bool succeeded = false;
  co_await AskStore(&services::Review::Request, &succeeded);
  // A failed request only hides the popup; after a launch, successful or not, its object is
  // destroyed.
  if (!succeeded) co_return Hide();

  co_await AskStore(&services::Review::Launch, &succeeded);
  if (!succeeded) co_await RealSeconds(kReviewPauseSeconds);
  Destroy(object());
}

}  // namespace kk
