/*
 * A press on a button flips the bulbs it controls, then tells the level, which recounts the lit
 * ones. The share that is lit picks the background colour, and with all of them lit the buttons
 * are locked and the game ends. The level must have gathered buttons and bulbs at its start, since
 * each count relies on those lists.
 */
#include "levels/plinkora/bulbs/bulbs.h"

#include <algorithm>

#include "engine/scene/describe.h"

namespace kk::Plinkora::Levels::BulbPuzzle {

KK_CLASS(Bulb, Component, _isOn, bulbOff, bulbOn, lightGlow, durationGlow, alphaGlow, easeGlow)
    .Property("IsOn", &Bulb::IsOn, &Bulb::SetIsOn);
KK_CLASS(BulbButton, Component, isCanControl, controlledBulbs, colorPush, spriteRenderer,
         durationTweenColor, easeTweenColor, onButtonClicked);
KK_CLASS(LevelBulbPuzzle, LevelBase, mainCamera, backgroundGradientByCountBulbOnProgress,
         durationTweenBgrColor, easeTweenBgrColor, audioSource, sfxToggle, pitchRangeToggle,
         hapticToggle, delayEndGame);

void Bulb::ShowLook() {
  bulbOff->SetEnabled(!_isOn);
  bulbOn->SetEnabled(_isOn);
}

void Bulb::SetIsOn(bool on) {
  // Setting the same state again leaves a running glow alone.
  if (on == _isOn) return;
  _isOn = on;
  ShowLook();
  // A fade still running would bring the glow back after the bulb is switched off, which happens
  // at once, without a tween.
  _tweenGrow.Kill();
  if (on) {
    _tweenGrow = tween::Fade(lightGlow, alphaGlow, durationGlow).Ease(easeGlow);
  } else {
    lightGlow->color.a = 0;
  }
}

void BulbButton::OnPointerDown() {
  if (!isCanControl) return;
  _tweenColor.Kill();
  spriteRenderer->color = colorPush;
  _tweenColor =
      tween::Color(spriteRenderer, colors::kWhite, durationTweenColor).Ease(easeTweenColor);
  // The bulbs flip before the event goes out, so the level counts the finished state. A bulb
  // listed twice ends up as it was.
  for (const Ref<Bulb> bulb : controlledBulbs) bulb->SetIsOn(!bulb->IsOn());
  onButtonClicked(this);
}

void LevelBulbPuzzle::OnStart() {
  LevelBase::OnStart();
  for (const Ref<BulbButton> button : FindAll<BulbButton>()) {
    bulbButtons.push_back(button);
    button->onButtonClicked.Add(this, &LevelBulbPuzzle::OnButtonClicked);
  }
  for (const Ref<Bulb> bulb : FindAll<Bulb>()) bulbs.push_back(bulb);
  // The first count fits the background to the bulbs already lit in the scene.
  EvaluateStatus();
}

void LevelBulbPuzzle::OnButtonClicked() {
  PlayPitched(audioSource, sfxToggle, pitchRangeToggle);
  haptics::Play(hapticToggle);
  EvaluateStatus();
}

void LevelBulbPuzzle::EvaluateStatus() {
  const auto lit = std::ranges::count_if(bulbs, [](Ref<Bulb> bulb) { return bulb->IsOn(); });
  // The cast keeps the fraction: 3 of 4 gives 0.75. With no bulbs the share is 1, and the level
  // ends straight away.
  const float share = bulbs.empty() ? 1 : static_cast<float>(lit) / bulbs.size();
  _tweenBgrColor.Kill();
  const Ref<Camera> camera = mainCamera;
  _tweenBgrColor = tween::Value(
                       camera, [camera] { return camera->background; },
                       backgroundGradientByCountBulbOnProgress.Evaluate(share),
                       durationTweenBgrColor, [camera](Color color) { camera->background = color; })
                       .Ease(easeTweenBgrColor);
  if (lit < static_cast<long>(bulbs.size())) return;

  // Locked during the delay, so that no press can put a bulb out or start the ending a second
  // time.
  for (const Ref<BulbButton> button : bulbButtons) button->isCanControl = false;
  EndGameAfter(this, delayEndGame);
}

}  // namespace kk::Plinkora::Levels::BulbPuzzle
