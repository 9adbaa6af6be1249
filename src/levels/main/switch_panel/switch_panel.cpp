/*
 * Toggles switches on press and ends the level when a press leaves them all on or all off. The
 * level first scrambles the switches, then binds itself to their events for the sound and the win
 * check.
 */
#include "levels/main/switch_panel/switch_panel.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "engine/base/random.h"
#include "engine/haptics/haptics.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk {
namespace {

constexpr float kSlideSeconds = 0.3f;

}  // namespace

KK_ENUM(ButtonStatus, On, Off);
KK_CLASS(Button47, Component, onColorHolder, offColorHolder, onColorCircle, offColorCircle,
         circleRenderer, holderRenderer, offPosition, onPosition, buttonStatus, ChangeColor);
KK_CLASS(Level47New, LevelBase, buttons, clickSfx);

void Button47::ChangeColor() {
  // Switched first, since the lines below read the new status through IsOn.
  buttonStatus = IsOn() ? ButtonStatus::Off : ButtonStatus::On;
  tween::LocalMoveX(circleRenderer->object(), IsOn() ? onPosition.x : offPosition.x, kSlideSeconds);
  circleRenderer->color = IsOn() ? onColorCircle : offColorCircle;
  holderRenderer->color = IsOn() ? onColorHolder : offColorHolder;
}

void Button47::OnPointerDown() {
  if (IsBlocked) return;

  haptics::Play(HapticType::MediumImpact);
  OnPlaySfx();
  ChangeColor();
  // Checked after the change, so that the win test sees this press.
  OnCheckWinLevel();
}

void Level47New::OnStart() {
  LevelBase::OnStart();
  Start(Scramble());
}

Routine Level47New::Scramble() {
  co_await NextFrame();
  for (const auto& button : buttons) {
    const bool endsOn = Random().Range(0, 2) == 1;
    // Stores the opposite of the wanted status, because ChangeColor toggles it: a draw of 1 stores
    // Off and ends as On. ChangeColor raises no event, so a scramble that leaves them all alike
    // does not win.
    button->buttonStatus = endsOn ? ButtonStatus::Off : ButtonStatus::On;
    button->ChangeColor();
    button->OnCheckWinLevel.Add(this, &Level47New::CheckWinLevel);
    button->OnPlaySfx.Add(this, [this] { AudioManager::PlaySFX(clickSfx, 1); });
  }
}

void Level47New::CheckWinLevel() {
  const auto isOn = [](Ref<Button47> button) { return button->IsOn(); };
  if (!std::ranges::all_of(buttons, isOn) && !std::ranges::none_of(buttons, isOn)) return;

  for (const auto& button : buttons) button->IsBlocked = true;
  EndGame();
}

}  // namespace kk
