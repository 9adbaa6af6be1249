/*
 * Runs a phone puzzle: pressing the top note uncovers the one below, and the keys build up a
 * number in the display. Level15 hooks its handlers to the buttons by their place in the list, and
 * OnCall hands over to the routines Ring and, for the right number, Answer. isBlocked is shared by
 * them all and shuts out the keys while a call is running.
 */
#include "levels/main/phone/phone.h"

#include "core/audio_manager.h"
#include "engine/haptics/haptics.h"
#include "engine/physics2d/collider.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk {
namespace {

constexpr float kNoteFadeSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.3f;
constexpr int kBlinks = 11;  // odd, so that it ends green

void AnswerKey(AudioClip clip) {
  AudioManager::PlaySFX(clip, 1);
  haptics::Play(HapticType::MediumImpact);
}

}  // namespace

KK_CLASS(PhoneButton, Component, onClick, index, spriteRenderer, pressedColor, normalColor);
KK_CLASS(PhoneNote, Component, phoneNoteRequired, sfx);
KK_CLASS(Level15, LevelBase, phoneButtons, inputTxT, btnClips, callClip, deleteClip, callingClip,
         correctClip, wrongClip, phoneNumbers, isBlocked);

void PhoneButton::OnPointerDown() { spriteRenderer->color = pressedColor; }

void PhoneButton::OnPointerClick() {
  spriteRenderer->color = normalColor;
  onClick(index);
}

void PhoneNote::OnPointerDown() {
  AudioManager::PlaySFX(sfx, 1);
  // Switched off at once, so that a second press during the fade can't start Reveal again.
  Get<Collider2D>()->SetEnabled(false);
  Start(Reveal());
}

Routine PhoneNote::Reveal() {
  // Only the first fade is awaited, so the lower note starts to appear once this one is gone.
  co_await tween::Fade(Get<SpriteRenderer>(), 0, kNoteFadeSeconds);
  tween::Fade(phoneNoteRequired, 1, kNoteFadeSeconds);
}

void Level15::OnStart() {
  LevelBase::OnStart();
  inputTxT->text.clear();
  // Adding 2 on the left avoids an unsigned wrap when there are fewer than two buttons. With
  // twelve buttons, keys 0 to 9 are digits. The handler gets the button's own `index`, not its
  // place here, so the two must agree.
  for (size_t key = 0; key + 2 < phoneButtons.size(); ++key) {
    phoneButtons[key]->onClick.Add(this, &Level15::OnDigit);
  }
  phoneButtons.at(kCallKey)->onClick.Add(this, &Level15::OnCall);
  phoneButtons.at(kDeleteKey)->onClick.Add(this, &Level15::OnDelete);
}

void Level15::OnDigit(int index) {
  if (isBlocked) return;

  // Clears the red left by a wrong number.
  inputTxT->color = colors::kWhite;
  AnswerKey(btnClips.at(index));
  // Once eight digits are in, further ones still sound but are not added.
  if (inputTxT->text.size() < REQUIRE_PHONE_NUMBER.size()) inputTxT->text += phoneNumbers.at(index);
}

void Level15::OnDelete() {
  if (isBlocked) return;

  AnswerKey(deleteClip);
  if (!inputTxT->text.empty()) inputTxT->text.pop_back();
}

void Level15::OnCall() {
  if (isBlocked || inputTxT->text.empty()) return;

  isBlocked = true;
  AnswerKey(callClip);
  Start(Ring());
}

Routine Level15::Ring() {
  // The keys are blocked during both waits, so the text compared below is the one that was there
  // when the call began.
  co_await Seconds(callClip->length);
  AudioManager::PlaySFX(callingClip, 1);
  co_await Seconds(callingClip->length);

  // Only a wrong number lifts the block; after the right one the phone stays dead until the level
  // ends.
  if (inputTxT->text == REQUIRE_PHONE_NUMBER) {
    co_await Answer();
  } else {
    AudioManager::PlaySFX(wrongClip, 1);
    inputTxT->color = colors::kRed;
    isBlocked = false;
  }
}

Routine Level15::Answer() {
  AudioManager::PlaySFX(correctClip, 1);
  const auto tint = [display = inputTxT](Color color) { display->material.color = color; };
  // Not awaited: the blinking lasts 11 times 0.3, or 3.3 seconds, while the game ends after the
  // length of the clip.
  tween::Value(inputTxT, inputTxT->material.color, colors::kGreen, kBlinkSeconds, tint)
      .Ease(Ease::Linear)
      .Loops(kBlinks, LoopType::Yoyo);
  co_await Seconds(correctClip->length);
  EndGame();
}

}  // namespace kk
