#include "toolkit/play_sound.h"

#include "core/audio_manager.h"
#include "engine/scene/describe.h"
#include "toolkit/random_picks.h"

namespace kk {

KK_CLASS(PlaySound, Component, playOnEnable, playOnlyIfEnabled, delay, clips, PlayRandom, Play);

void PlaySound::OnEnable() {
  if (playOnEnable) PlayRandom();
}

Routine PlaySound::PlayAfterDelay(std::optional<int> index) {
  if (delay > 0) co_await Seconds(delay);
  if (playOnlyIfEnabled && !Enabled()) co_return;

  if (index) {
    AudioManager::PlaySFX(clips.at(*index), 1);
  } else if (!clips.empty()) {
    AudioManager::PlaySFX(QxExtensionMethods::GetRandomElement(clips), 1);
  }
}

KK_CLASS(PlaySoundNoDup, Component, asrc, Play);

void PlaySoundNoDup::Play() {
  if (asrc && !asrc->IsPlaying()) asrc->Play();
}

}  // namespace kk
