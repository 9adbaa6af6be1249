#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace kk {

// Groups of sources, each with a volume that also holds for the groups below it:
//
//   AudioMixer:
//     groups: [Master, Master/Music, Master/SFX]
//     exposed: {MusicVolume: Master/Music, SFXVolume: Master/SFX}
class AudioMixer : public Component {
 public:
  static constexpr float kSilence = -80;  // decibels

  std::vector<std::string> groups;
  std::map<std::string, std::string> exposed;  // a parameter's name, and the group it turns

  // The first group whose path holds `path` ("SFX", "Master/SFX"); empty when there is none.
  std::string FindGroup(std::string_view path) const;

  // An exposed volume, in decibels from kSilence to 0, where it begins. An unknown one throws.
  void SetFloat(const std::string& parameter, float decibels);
  float GetFloat(const std::string& parameter) const;

 private:
  const std::string& GroupOf(const std::string& parameter) const;
};

}  // namespace kk
