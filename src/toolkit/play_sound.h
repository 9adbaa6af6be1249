#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"

namespace kk {

// Plays one of its clips as a sound effect. Deactivating the object drops a delayed one.
class PlaySound : public Component {
 public:
  bool playOnEnable = false;
  bool playOnlyIfEnabled = true;  // tested when the delay is over
  float delay = 0;
  std::vector<AudioClip> clips;

  void PlayRandom() { Start(PlayAfterDelay({})); }
  void Play(int index) { Start(PlayAfterDelay(index)); }

 protected:
  void OnEnable() override;

 private:
  Routine PlayAfterDelay(std::optional<int> index);
};

// Plays a source unless it is playing already.
class PlaySoundNoDup : public Component {
 public:
  Ref<AudioSource> asrc;

  void Play();
};

}  // namespace kk
