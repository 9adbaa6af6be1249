/*
 * Feeds the speaker from the running sources in the Present phase, then moves those sources on by
 * real time. Streams that outlive their voice wait in tails_ until they report their end. The free
 * functions only read or write fields of the current Output, so a new volume or pause reaches the
 * streams with the next feed.
 */
#include "engine/audio/output.h"

#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace kk::audio {

Output& Output::Current() { return World::Get<Output>(); }

// No frames run in the background, so the speaker is told at once.
Output::Output()
    : appState_(platform::OnAppStateChanged([this](platform::AppState) { FeedSpeaker(); })) {}

void Output::Run(Phase phase) {
  if (phase != Phase::Present) return;

  // Feeding comes first, so that a new sound is heard from its very start.
  FeedSpeaker();
  // Comes after the feeding, because that is how the streams learn of a pause. Only time stands
  // still.
  if (IsHeld()) return;
  World::ForEachRunning<AudioSource>(
      [](AudioSource& source) { source.Advance(Time::RealDelta()); });
}

float Output::GainOf(const std::string& group) const {
  float gain = volume;
  for (const auto& [path, level] : decibels) {
    // The added slashes make whole names match: "Master" holds for "Master/SFX", but "Master/S"
    // does not.
    if (!(group + '/').starts_with(path + '/')) continue;
    // -20 decibels give a factor of 0.1. At kSilence the factor is 0 and not the computed 0.0001.
    gain *= level > AudioMixer::kSilence ? std::pow(10.f, level / 20) : 0;
  }
  return gain;
}

bool Output::IsHeld() const {
  return paused || platform::CurrentAppState() != platform::AppState::Foreground;
}

void Output::RingOut(std::unique_ptr<Stream> stream, Stream::Controls controls) {
  // A looping or paused stream would never report its end, and would stay in tails_ for good.
  if (stream && !controls.loops && !controls.paused)
    tails_.push_back({std::move(stream), controls});
}

void Output::FeedSpeaker() {
  if (!speaker) return;
  World::ForEachRunning<AudioSource>([this](AudioSource& source) { source.Feed(*this); });
  std::erase_if(tails_, [](const Tail& tail) { return !tail.stream->Update(tail.controls); });
}

void SetPaused(bool paused) { Output::Current().paused = paused; }
bool IsPaused() { return Output::Current().paused; }
void SetVolume(float volume) { Output::Current().volume = Limited(volume, 1); }
float Volume() { return Output::Current().volume; }

void SetSpeaker(std::shared_ptr<Speaker> speaker) {
  Output::Current().speaker = std::move(speaker);
}

void SetListener(std::function<void(const Played&)> listener) {
  Output::Current().listener = std::move(listener);
}

}  // namespace kk::audio
