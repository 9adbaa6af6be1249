#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/content/assets.h"

namespace kk {

class AudioMixer;
class AudioSource;

enum class CommonSound { Click, FormOpen, FormClose, LevelEnd, LevelStart, Success };

// Plays the music and the sound effects, through a mixer that follows the player's switches.
// A null clip plays nothing.
class AudioManager : public Singleton<AudioManager> {
 public:
  struct CommonSoundPair {
    CommonSound id = CommonSound::Click;
    std::vector<AudioClip> clips;
  };

  Ref<AudioMixer> audioMixer;  // may be missing
  Ref<AudioSource> musicSource, sfxSource;
  std::vector<CommonSoundPair> commonSounds;  // The first pair of an id counts.

  static void PlayMusic(AudioClip clip);  // at the volume that was last given
  static void PlayMusic(AudioClip clip, float v);
  static void StopMusic();

  static void PlaySFX(AudioClip clips, float v);
  static void PlaySFX(const std::vector<AudioClip>& clips);  // one of them, at random
  static void PlaySFX(CommonSound sound);
  static void StopSFX();

  // From 0 to 1, which is linear in decibels. They are kept in the preferences.
  void SetMusicVolume(float volume);
  void SetSFXVolume(float volume);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void SetVolume(const char* name, float volume);
};

}  // namespace kk
