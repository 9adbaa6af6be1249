// Two cows are milked into one bottle: holding a cow keeps its milking going.
#pragma once

#include <string>
#include <vector>

#include "core/level_base.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/content/assets.h"
#include "toolkit/water.h"

namespace kk::Level_27 {

class CowController;

class Stage : public LevelBase {
 public:
  Ref<QxWaterContainer2D> bottle;
  std::vector<Ref<CowController>> cowControllers;
  float targetCupWaterAmount = 0.9f;  // the bottle's level, as a fraction of its height, to pass

  // Calmed cows stand still for the win, however often it is reported.
  void EndGame() override;
};

// A cow and the hand that milks it. Each milking cycle of the loop lasts 2 s: it begins with the
// squeeze's sound, and a second later the teat lets drops fall for a quarter of a second.
class CowController : public Component {
 public:
  static constexpr float kCycleSeconds = 2;
  static constexpr float kDropsFrom = 1, kDropsUntil = 1.25f;  // seconds into a cycle
  static constexpr float kDropAmount = 0.01f;                  // litres, one a frame

  Ref<QxWaterFlow2D> waterFlowPrefab;  // a drop
  Ref<Object> waterFlowContainer;      // where drops are made
  AudioClip milkingSound;
  bool isRight = false;  // which hand milks it
  std::string IDLE_LEFT_HAND = "idle_left hand", IDLE_RIGHT_HAND = "idle_right hand";
  std::string ACTION_1_LEFT_HAND = "action_1_left hand",
              ACTION_1_RIGHT_HAND = "action_1_right hand";
  std::string ACTION_2_LEFT_HAND = "action_2_left hand",
              ACTION_2_RIGHT_HAND = "action_2_right hand";
  int actionIndex = 0;  // 0 idle, 2 milking
  Ref<Stage> stage;
  Ref<AudioSource> audioSource;
  int currentTrack = -1;  // the cycle whose sound has played

  void Reset();
  void OnMouseDown();
  void OnMouseUp();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool IsMilkingLoop(const std::string& animation) const;
  void Drop();

  Ref<Skeleton> skeleton;
};

}  // namespace kk::Level_27
