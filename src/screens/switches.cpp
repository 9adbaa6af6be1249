/*
 * Keeps the three switches in the preferences and passes their state on to the audio manager and
 * the haptics. Flip stores the new value before it calls Apply, which reads it back through IsOn;
 * the other order would apply the old state.
 */
#include "screens/switches.h"

#include "core/audio_manager.h"
#include "core/pref_keys.h"
#include "engine/haptics/haptics.h"
#include "engine/store/prefs.h"
#include "screens/actions.h"

namespace kk::switches {
namespace {

using enum PlayerSwitch;

constexpr char kOn[] = "on", kOff[] = "off";

std::string_view KeyOf(PlayerSwitch which) {
  return which == Sound   ? pref_keys::kSoundStatus
         : which == Music ? pref_keys::kMusicStatus
                          : pref_keys::kVibrateStatus;
}

void Apply(PlayerSwitch which, float volumeWhenOn) {
  const float volume = IsOn(which) ? volumeWhenOn : 0;
  switch (which) {
    case Sound: return AudioManager::Instance()->SetSFXVolume(volume);
    case Music: return AudioManager::Instance()->SetMusicVolume(volume);
    case Vibrate: return haptics::SetEnabled(IsOn(which));
  }
}

}  // namespace

// A switch that was never stored reads as on.
std::string Status(PlayerSwitch which) { return prefs::GetString(KeyOf(which), kOn); }
bool IsOn(PlayerSwitch which) { return Status(which) == kOn; }

void ApplyAll() {
  Apply(Sound, prefs::GetFloat(pref_keys::kSfxVolume, 1));
  Apply(Music, prefs::GetFloat(pref_keys::kMusicVolume, 1));
  Apply(Vibrate, 1);
}

void Flip(PlayerSwitch which) {
  prefs::SetString(KeyOf(which), IsOn(which) ? kOff : kOn);
  Apply(which, 1);
  // Turning sound off plays no click, but turning it on does, since the volume is already restored
  // by then.
  if (which != Sound || IsOn(Sound)) PlayClick();
}

}  // namespace kk::switches
