/*
 * Plays sound through two sources on one object, a looping one for music and one for effects. The
 * static methods reach them through Instance(), so they need the manager to have been created. The
 * overloads of PlaySFX narrow down step by step: a CommonSound finds its list of clips, a list
 * gives one clip, and that is played once. Volumes pass through SetVolume to the mixer and the
 * preferences.
 */
#include "core/audio_manager.h"

#include <algorithm>

#include "core/pref_keys.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "engine/store/prefs.h"

namespace kk {

KK_ENUM(CommonSound, Click, FormOpen, FormClose, LevelEnd, LevelStart, Success);
KK_RECORD(AudioManager::CommonSoundPair, id, clips);
KK_CLASS(AudioManager, Component, audioMixer, commonSounds, SetMusicVolume, SetSFXVolume);

void AudioManager::OnCreate() {
  object()->KeepAcrossLoads();
  musicSource = object()->Add<AudioSource>();
  sfxSource = object()->Add<AudioSource>();
  musicSource->loop = true;
  // Without a mixer the sources stay ungrouped but can still play, and SetVolume just stores the
  // preference.
  if (!audioMixer) return;

  musicSource->group = audioMixer->FindGroup("Music");
  sfxSource->group = audioMixer->FindGroup("SFX");
}

void AudioManager::OnStart() {
  // Brings the mixer in line with the stored volumes, taking full volume where none is stored.
  SetMusicVolume(prefs::GetFloat(pref_keys::kMusicVolume, 1));
  SetSFXVolume(prefs::GetFloat(pref_keys::kSfxVolume, 1));
}

void AudioManager::PlayMusic(AudioClip clip) {
  const Ref<AudioSource> source = Instance()->musicSource;
  source->clip = std::move(clip);
  source->Play();
}

void AudioManager::PlayMusic(AudioClip clip, float v) {
  // This is the source's own volume, separate from the mixer's. It is set first so that the clip
  // starts with it, and it stays for later calls without a volume.
  Instance()->musicSource->volume = v;
  PlayMusic(std::move(clip));
}

void AudioManager::StopMusic() { Instance()->musicSource->Stop(); }

void AudioManager::PlaySFX(AudioClip clips, float v) {
  Instance()->sfxSource->PlayOneShot(std::move(clips), v);
}

void AudioManager::PlaySFX(const std::vector<AudioClip>& clips) {
  // An empty list has no index to draw, and a null clip has no name to log, so both return early.
  if (clips.empty()) return;
  const AudioClip& clip = clips[Random().Range(0, static_cast<int>(clips.size()))];
  if (!clip) return;

  log::Info("Play SFX: {}", clip->name);
  PlaySFX(clip, 1);
}

void AudioManager::PlaySFX(CommonSound sound) {
  const auto& pairs = Instance()->commonSounds;
  const auto pair = std::ranges::find(pairs, sound, &CommonSoundPair::id);
  // A sound without a pair is skipped silently, as is one whose pair has no clips.
  if (pair == pairs.end()) return;

  log::Info("Play Common SFX: {}", EnumName(sound));
  PlaySFX(pair->clips);
}

void AudioManager::StopSFX() { Instance()->sfxSource->Stop(); }

void AudioManager::SetMusicVolume(float volume) { SetVolume(pref_keys::kMusicVolume, volume); }

void AudioManager::SetSFXVolume(float volume) { SetVolume(pref_keys::kSfxVolume, volume); }

void AudioManager::SetVolume(const char* name, float volume) {
  // A volume of 1 gives 0 decibels, 0 gives kSilence and 0.5 gives half of kSilence. The name is
  // both the mixer's parameter and the preference's key, so the two must stay the same.
  if (audioMixer) audioMixer->SetFloat(name, (1 - volume) * AudioMixer::kSilence);
  prefs::SetFloat(name, volume);
}

}  // namespace kk
