/*
 * Finds groups by path and sets or reads volumes by exposed name. The levels live in the current
 * Output under the group's path, not in this component, and Output::GainOf turns them into gain.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include "engine/audio/output.h"
#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(AudioMixer, Component, groups, exposed);

std::string AudioMixer::FindGroup(std::string_view path) const {
  for (const std::string& group : groups) {
    if (group.find(path) != group.npos) return group;
  }
  return "";
}

void AudioMixer::SetFloat(const std::string& parameter, float decibels) {
  if (std::isnan(decibels)) Fail("the volume '{}' must be a number", parameter);
  audio::Output::Current().decibels[GroupOf(parameter)] = Clamp(decibels, kSilence, 0);
}

float AudioMixer::GetFloat(const std::string& parameter) const {
  // operator[] adds a level of 0 for a group that was never set, and 0 decibels is full volume.
  return audio::Output::Current().decibels[GroupOf(parameter)];
}

const std::string& AudioMixer::GroupOf(const std::string& parameter) const {
  const auto found = exposed.find(parameter);
  if (found == exposed.end()) Fail("the mixer exposes no '{}'", parameter);
  return found->second;
}

}  // namespace kk
