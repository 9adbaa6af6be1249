// Stamps go onto their letters, and the cat's inky paw franks each one that sits in its corner.
#pragma once

#include <vector>

#include "core/level_base.h"
#include "engine/audio/audio_source.h"
#include "toolkit/drag_object.h"

namespace kk {

class Level51 : public LevelBase {
 public:
  static constexpr float kPawSeconds = 1;  // each way
  static constexpr float kHapticIntensity = 0.1f, kHapticSharpness = 0.5f;
  static constexpr float kHapticSeconds = 100;  // long enough for any drag; stopped when it halts

  Ref<AudioSource> anotherAudioSource;    // for the cat
  std::vector<Ref<Object>> objectTarget;  // the stamps, each a child of its place in a row
  std::vector<Ref<DragObject2D>> dragObjects;
  std::vector<int> listTarget;  // the stamps in place
  int currentTarget = -1;       // the stamp being dragged
  AudioClip sfxcat;
  Ref<AudioSource> audioSource;  // the slide under the held stamp: the level's own source
  float currentPosX = -1;        // the current stamp's local x in the last frame
  float duration = 0;            // seconds left of the running haptic
  Ref<Object> maskDone;          // the postmark
  Ref<Object> cat_hand;
  Vec3 startPosHand;

  // -1 when no stamp is held. A stamp in place is never current again.
  void SetCurrentTarget(int index);
  // Counts the stamp if it sits exactly on its place.
  void CheckTarget(int index);

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool HasCurrent() const;
  void StopFeedback();
  void Frank(Vec3 at);
};

}  // namespace kk
