// The keys of the preferences that the game core keeps or shares with the screens.
#pragma once

namespace kk::pref_keys {

inline constexpr const char* kSaveData = "SaveData";  // the progress, as JSON
inline constexpr const char* kUnreadableSaveData = "SaveDataUnreadable";
inline constexpr const char* kSoundStatus = "SoundStatus";  // "on", also when absent, or "off"
inline constexpr const char* kMusicStatus = "MusicStatus";
inline constexpr const char* kVibrateStatus = "VibrateStatus";
inline constexpr const char* kMusicVolume = "MusicVolume";  // also the mixer's parameters
inline constexpr const char* kSfxVolume = "SFXVolume";
inline constexpr const char* kFirstOpen = "firstOpen";    // 1 once the player has been in level 1
inline constexpr const char* kFirstAppOpen = "FirstAOA";  // absent until the first launch
inline constexpr const char* kAllowMove = "AllowMove";    // "true": the list slides to a new page
inline constexpr const char* kConfigPrefix = "Config_";   // and the name of a configuration type

}  // namespace kk::pref_keys
