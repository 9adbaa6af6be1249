// A broom stands on a fingertip. Once the hand first moves, it has to be kept up for fifteen
// seconds while the stopwatch runs; if it falls, the level starts again.
#pragma once

#include "core/level_base.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace kk::WqScripts {

class Level38 : public LevelBase {
 public:
  static constexpr float kMostStartTilt = 5;  // degrees either way
  static constexpr float kMostTilt = 40;      // degrees from upright, allowed
  static constexpr float kResetSeconds = 1;

  float maxTime = 15;  // seconds to keep it up
  Ref<Object> target;  // the balanced thing: a 2D body, kinematic until the start
  Ref<Object> hand;
  Ref<AudioSource> audioClock;
  bool startGame = false;
  Ref<Image> clock;              // filled with the share of the time gone
  Ref<RectTransform> clockFill;  // the stopwatch's hand
  float startRotation = 90;      // degrees
  float currentTime = 0;
  Ref<AudioSource> audioSource;  // the fall
  bool waitToReset = false;

  void StartCountDown();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool HasFallen() const;
};

}  // namespace kk::WqScripts
