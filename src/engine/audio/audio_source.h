#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/scene/object.h"

namespace kk {

namespace audio {
class Output;
}

// Plays its clip, and any number of one-shots over it. Sound runs on the engine's real-time clock,
// so it goes on while the time scale is 0, and behaves the same with or without a sound card.
// A source that is disabled, or whose object is inactive, stops and plays nothing.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  // All of these act on what is already playing.
  AudioClip clip;             // Changing it stops the old one.
  float volume = 1;           // 0 to 1
  float pitch = 1;            // the speed: 2 is an octave up and half as long; at most 10
  bool loop = false;          // for the clip, never for one-shots
  bool playOnCreate = false;  // and each time it is enabled again
  bool mute = false;
  std::string group;  // a mixer group's path, "Master/SFX"; empty for none

  // Plays the clip from its start, or from where Pause or Seek left it. A null clip plays nothing.
  void Play();
  void PlayOneShot(AudioClip oneShot, float volumeScale = 1);
  void Pause();  // one-shots too
  void Stop();   // one-shots too

  bool IsPlaying() const;  // the clip or a one-shot
  float Time() const;      // seconds into the clip
  void Seek(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class audio::Output;
  struct Voice;

  bool IsOutdated(const Voice& voice) const;  // It plays what `clip` was before.
  bool Loops(const Voice& voice) const;
  Voice* ClipVoice() const;  // null unless the clip is playing or paused
  void Begin(Voice voice);
  float Speed() const;
  void Advance(float seconds);
  void Feed(audio::Output& output);

  std::vector<std::unique_ptr<Voice>> voices_;
  float startTime_ = 0;  // of the next Play
};

}  // namespace kk
