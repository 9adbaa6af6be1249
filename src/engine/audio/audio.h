// What concerns all sound of the current World.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/content/assets.h"

namespace kk::audio {

class Speaker;

// Holds every sound where it is. One that starts meanwhile waits too.
void SetPaused(bool paused);
bool IsPaused();

void SetVolume(float volume);  // 0 to 1
float Volume();

// Makes the World heard. Without a speaker it is silent, and behaves the same.
void SetSpeaker(std::shared_ptr<Speaker> speaker);

// A sound at the moment it starts.
struct Played {
  AudioClip clip;
  float volume = 1;  // the source's, times a one-shot's scale
  float pitch = 1;
  bool loops = false;
  std::string group;
};

// Tells `listener` of every sound that starts, in place of the previous one.
void SetListener(std::function<void(const Played&)> listener);

}  // namespace kk::audio
