/*
 * Keeps a list of voices for each source: at most one that is not a one-shot, and the one-shots
 * over it. Play and PlayOneShot add voices through Begin, Feed passes their settings on to the
 * speaker's streams, and Advance moves them on in time and drops the finished ones. A voice's time
 * comes from the clock and not from its stream, so it runs the same without a speaker.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/output.h"
#include "engine/scene/describe.h"

namespace kk {
namespace {

constexpr float kMaxPitch = 10;
constexpr float kMaxVolumeScale = 4;
// A source that is asked for a one-shot in every frame cuts the oldest, and leaves the sound
// card's voices to the others.
constexpr int kMaxOneShots = 24;

}  // namespace

KK_CLASS(AudioSource, Component, clip, volume, pitch, loop, playOnCreate, mute, group, Play, Pause,
         Stop, Seek)
    .Handler<AudioClip>("PlayOneShot",
                        [](AudioSource& source, AudioClip clip) { source.PlayOneShot(clip); });

// One clip that is playing.
struct AudioSource::Voice {
  AudioClip clip;
  bool isOneShot = false;
  float volumeScale = 1;
  float time = 0;
  bool paused = false;
  std::unique_ptr<audio::Stream> stream;  // only with a speaker
  audio::Stream::Controls controls;       // as last given to the stream
};

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::OnEnable() {
  if (playOnCreate) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
  // When the clip is paused, Play only resumes. The voices go on where they were, paused one-shots
  // too, and the listener hears of no new sound.
  const bool resumes = ClipVoice() && ClipVoice()->paused;
  for (const auto& voice : voices_) voice->paused = false;
  if (resumes) return;

  // Also removes a voice of an earlier clip, so that there is never a second one that is not a
  // one-shot.
  std::erase_if(voices_, [](const auto& voice) { return !voice->isOneShot; });
  // The exchange uses up the position that Seek left, so a later Play starts from 0 again.
  Begin({.clip = clip, .time = std::exchange(startTime_, 0)});
}

void AudioSource::PlayOneShot(AudioClip oneShot, float volumeScale) {
  Begin({.clip = std::move(oneShot),
         .isOneShot = true,
         .volumeScale = audio::Limited(volumeScale, kMaxVolumeScale)});
  // New voices go to the back, so the first one-shot found is the oldest: the 25th pushes out the
  // first.
  if (std::ranges::count(voices_, true, &Voice::isOneShot) > kMaxOneShots) {
    voices_.erase(std::ranges::find(voices_, true, &Voice::isOneShot));
  }
}

void AudioSource::Pause() {
  for (const auto& voice : voices_) voice->paused = true;
}

void AudioSource::Stop() {
  voices_.clear();
  startTime_ = 0;
}

bool AudioSource::IsPlaying() const {
  // After a change of clip the old voice stays in the list until the next Advance, so it must not
  // count here.
  return std::ranges::any_of(
      voices_, [&](const auto& voice) { return !voice->paused && !IsOutdated(*voice); });
}

float AudioSource::Time() const { return ClipVoice() ? ClipVoice()->time : startTime_; }

void AudioSource::Seek(float seconds) {
  seconds = audio::Limited(seconds, clip ? clip->length : 0);
  if (Voice* voice = ClipVoice()) {
    voice->time = seconds;
    // The stream has already decoded ahead from the old position. Without it, Feed opens a new one
    // at the new time.
    voice->stream.reset();
  } else {
    startTime_ = seconds;
  }
}

bool AudioSource::IsOutdated(const Voice& voice) const {
  return !voice.isOneShot && voice.clip != clip;
}

bool AudioSource::Loops(const Voice& voice) const { return loop && !voice.isOneShot; }

AudioSource::Voice* AudioSource::ClipVoice() const {
  for (const auto& voice : voices_) {
    if (!voice->isOneShot && !IsOutdated(*voice)) return voice.get();
  }
  return nullptr;
}

void AudioSource::Begin(Voice voice) {
  // Not IsRunning: another component's OnCreate may come before this one is woken.
  if (!voice.clip || !Enabled() || !object()->IsActive()) return;

  // Taken before the move below, which empties the voice's clip.
  const audio::Played played{voice.clip, volume * voice.volumeScale, pitch, Loops(voice), group};
  voices_.push_back(std::make_unique<Voice>(std::move(voice)));
  if (const auto& listener = audio::Output::Current().listener) listener(played);
}

float AudioSource::Speed() const { return audio::Limited(pitch, kMaxPitch); }

void AudioSource::Advance(float seconds) {
  std::erase_if(voices_, [&](const auto& voice) { return IsOutdated(*voice); });
  for (auto& voice : voices_) {
    if (voice->paused) continue;
    voice->time += seconds * Speed();
    const float length = voice->clip->length;
    if (voice->time < length) continue;

    if (Loops(*voice) && length > 0) {
      // Keeps what ran over the end: a loop of 2 seconds that reaches 2.03 goes on at 0.03. The
      // check for a length above 0 keeps fmod from giving NaN.
      voice->time = std::fmod(voice->time, length);
    } else {
      audio::Output::Current().RingOut(std::move(voice->stream), voice->controls);
      // Only emptied here, because erasing inside the loop would upset it. The nulls go
      // afterwards.
      voice.reset();
    }
  }
  std::erase(voices_, nullptr);
}

void AudioSource::Feed(audio::Output& output) {
  if (voices_.empty()) return;

  const float gain = mute ? 0 : audio::Limited(volume, 1) * output.GainOf(group);
  for (const auto& voice : voices_) {
    // A loop is decoded ahead, so a stream that should no longer loop starts afresh.
    if (!voice->stream || (voice->controls.loops && !Loops(*voice))) {
      // Starts at the voice's own time, so a speaker that is set in the middle of a clip joins at
      // the right place.
      voice->stream = std::make_unique<audio::Stream>(output.speaker, *voice->clip, voice->time);
    }
    // Kept in the voice because the next Feed compares the loop flag, and Advance passes them to
    // RingOut. A speed of 0 is sent as a pause.
    voice->controls = {.gain = gain * voice->volumeScale,
                       .pitch = Speed(),
                       .loops = Loops(*voice),
                       .paused = voice->paused || Speed() == 0 || output.IsHeld()};
    voice->stream->Update(voice->controls);
  }
}

}  // namespace kk
