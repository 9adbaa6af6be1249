#pragma once

#include "bake/cache.h"

namespace kk::bake {

inline constexpr int kSampleRate = 44100;
inline constexpr float kDefaultPeak = -6;  // dBFS

// Sound in memory, with its channels interleaved.
struct Wave {
  int channels = 1;
  std::vector<float> samples;

  // Reads a file of bare floats, and deletes it.
  static Wave Take(const fs::path& file, int channels);

  float Seconds() const {
    const size_t frames = samples.size() / channels;
    return static_cast<float>(frames) / kSampleRate;
  }
  size_t SampleCount(double seconds) const;

  void Mix(const Wave& other);
  void SetPeak(float decibels);  // Throws when the sound is silent.
  void TrimSilentTail();
  void FadeEnds();

  // Cuts it to a length, and adds what is cut off to its start.
  void FoldTail(double seconds);
  // Bends the last moments to meet the first, so that it repeats without a click.
  void JoinEnds();

  // Writes it as Ogg Vorbis, and returns a manifest of that one clip.
  Manifest Save(const std::string& name, const Workbench& bench) const;
};

}  // namespace kk::bake
