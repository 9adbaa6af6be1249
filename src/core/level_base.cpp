/*
 * Runs the frame that levels share, from setup to win. OnStart sets up music, banner, mixer groups
 * and touch, and OnDestroy undoes what would outlast the scene. EndGame starts a coroutine that
 * plays the sounds, fires the two events around the delay and finally reports to LevelManager,
 * which shows the win panel.
 */
#include "core/level_base.h"

#include "ads/admob_manager.h"
#include "core/audio_manager.h"
#include "core/level_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "screens/game_form.h"

namespace kk {

KK_CLASS(LevelBase, Component, isHiddenVariable, isSpecialLevel, isAllowMultitouch,
         onBeforeEndDelay, onAfterEndDelay, beforeEndGameDelay, endGameDelay,
         playEndMusicBeforeDelay, playSuccessSoundOnEnd, isEndingGame, EndGame);

void LevelBase::OnCreate() {
  Time::SetTargetFrameRate(kFrameRate);
  instance = this;
}

void LevelBase::OnStart() {
  AudioManager::StopMusic();
  HandleShowHideBanner();
  SetAllAudioMixer();
  input::SetMultitouchEnabled(isAllowMultitouch);
}

// A long buzz that the level started ends with it.
void LevelBase::OnDestroy() {
  input::SetMultitouchEnabled(true);
  haptics::StopContinuous();
}

// The first level is the player's first impression, and has the screen to itself.
void LevelBase::HandleShowHideBanner() {
  if (!AdmobManager::instance) return;
  // SetSpecialLevel sets currentLevel to 0, so special levels take the branch with the banner.
  if (LevelManager::currentLevel == 1) {
    AdmobManager::instance->HideBanner();
  } else {
    AdmobManager::instance->ShowBanner();
  }
}

void LevelBase::SetAllAudioMixer() {
  const Ref<AudioMixer> mixer = AudioManager::Instance()->audioMixer;
  if (!mixer) return;

  // Covers the sources found at this moment; one that is created later needs its group set by its
  // creator.
  for (const Ref<AudioSource> source : FindAll<AudioSource>()) {
    if (source->group.empty()) source->group = mixer->FindGroup("Master/SFX");
  }
}

void LevelBase::EndGame() {
  if (isEndingGame) return;

  if (UIFormGame::instance) UIFormGame::instance->IsLoadAds = true;
  // Set before the coroutine starts, so a second call during the delays returns early and the win
  // is counted once.
  isEndingGame = true;
  Start(CorWaitEndGame());
}

Routine LevelBase::CorWaitEndGame() {
  if (playSuccessSoundOnEnd) AudioManager::PlaySFX(CommonSound::Success);
  if (beforeEndGameDelay > 0) co_await Seconds(beforeEndGameDelay);

  // With the default values the end sound and onBeforeEndDelay come at once, and onAfterEndDelay
  // and the win panel one second later.
  if (playEndMusicBeforeDelay) AudioManager::PlaySFX(CommonSound::LevelEnd);
  onBeforeEndDelay();
  co_await Seconds(endGameDelay);
  if (!playEndMusicBeforeDelay) AudioManager::PlaySFX(CommonSound::LevelEnd);
  onAfterEndDelay();

  // Without a LevelManager the sequence ends after the events.
  if (!LevelManager::instance) co_return;
  if (isSpecialLevel) {
    LevelManager::instance->OnEndSpecialGame();
  } else {
    LevelManager::instance->OnEndGame();
  }
}

}  // namespace kk
