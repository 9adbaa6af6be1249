/*
 * Loads, mixes, levels and shapes sound in memory, and writes it out through sox. Samples are
 * interleaved, so lengths in seconds go through SampleCount, which gives whole frames and so keeps
 * the channels in step. SetPeak and TrimSilentTail share one threshold of silence, which makes the
 * result of trimming depend on the level set before.
 */
#include "bake/wave.h"

#include <algorithm>
#include <cmath>

#include "bake/process.h"
#include "engine/content/file.h"

namespace kk::bake {
namespace {

constexpr double kFadeIn = 0.001, kFadeOut = 0.006, kJoin = 0.004;  // seconds
// An amplitude, where full scale is 1: about -66 dB.
constexpr float kSilence = 0.0005f;

}  // namespace

Wave Wave::Take(const fs::path& file, int channels) {
  const std::string bytes = ReadFile(file);
  fs::remove(file);
  // Bytes at the end that do not fill a float are left out.
  Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
  std::copy_n(bytes.data(), wave.samples.size() * sizeof(float),
              reinterpret_cast<char*>(wave.samples.data()));
  return wave;
}

size_t Wave::SampleCount(double seconds) const {
  return std::lround(seconds * kSampleRate) * channels;
}

// Both waves must have the same number of channels, since samples are added index by index.
void Wave::Mix(const Wave& other) {
  samples.resize(std::max(samples.size(), other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[i] += other.samples[i];
}

void Wave::SetPeak(float decibels) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  if (peak < kSilence) Fail("it is silent");
  // For -6 dB the target is about 0.5, so a peak of 0.25 gets a gain of about 2. The check above
  // also keeps this from dividing by zero.
  const float gain = std::pow(10.f, decibels / 20) / peak;
  for (float& sample : samples) sample *= gain;
}

void Wave::TrimSilentTail() {
  const auto silent = [](float sample) { return std::abs(sample) < kSilence; };
  while (!samples.empty() && std::all_of(samples.end() - channels, samples.end(), silent)) {
    samples.resize(samples.size() - channels);
  }
}

void Wave::FadeEnds() {
  const auto fade = [&](auto sample, double seconds) {
    const size_t count = std::min(SampleCount(seconds), samples.size());
    // The outermost sample is multiplied by 0. From a reverse iterator the same ramp is a
    // fade-out.
    for (size_t i = 0; i < count; ++i) sample[i] *= static_cast<float>(i) / count;
  };
  fade(samples.begin(), kFadeIn);
  fade(samples.rbegin(), kFadeOut);
}

void Wave::FoldTail(double seconds) {
  const size_t count = SampleCount(seconds);
  if (count == 0) Fail("it has no length");
  // A long tail wraps round more than once: with a count of 4, samples 4 and 8 both land on 0.
  for (size_t i = count; i < samples.size(); ++i) samples[i % count] += samples[i];
  samples.resize(count);
}

void Wave::JoinEnds() {
  const size_t count = SampleCount(kJoin);
  if (samples.size() < 2 * count) Fail("it is too short to loop");
  float* tail = &samples[samples.size() - count];
  for (int channel = 0; channel < channels; ++channel) {
    // Extends the line through the first two samples one step back: 0.2 and 0.3 give 0.1.
    const float beforeFirst = 2 * samples[channel] - samples[channel + channels];
    const float step = beforeFirst - tail[count - channels + channel];
    // The correction grows to the full step at the last frame, which then lands on beforeFirst.
    for (size_t i = 0; i < count; i += channels) tail[i + channel] += step * (i + channels) / count;
  }
}

Manifest Wave::Save(const std::string& name, const Workbench& bench) const {
  const fs::path raw = bench.folder / "finished.f32";
  const std::string file = bench.FileName(".ogg");
  WriteFile(raw, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
  // The raw file has no header, so its rate and channels are stated ahead of its name.
  Run({"sox", "-R", "-r", std::to_string(kSampleRate), "-c", std::to_string(channels), raw, "-C",
       "3", bench.folder / file});
  fs::remove(raw);
  return {.clips = {{name, {file, Seconds()}}}};
}

}  // namespace kk::bake
