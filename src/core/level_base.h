#pragma once

#include "engine/scene/object.h"

namespace kk {

// The base of every level; a level's scene holds exactly one. A level knows only its own rules
// and calls EndGame when they are met. There is no way to lose.
//
// A level that overrides one of the steps calls the base version first.
class LevelBase : public Component {
 public:
  static constexpr int kFrameRate = 60;  // Many levels count in frames.

  // The current level. It is missing in a level that replaces OnCreate, so code outside the levels
  // uses FindFirst<LevelBase>().
  static inline Ref<LevelBase> instance;

  bool isHiddenVariable = false;
  bool isSpecialLevel = false;
  bool isAllowMultitouch = true;
  Event<> onBeforeEndDelay;
  Event<> onAfterEndDelay;
  float beforeEndGameDelay = 0;         // seconds from the win to onBeforeEndDelay
  float endGameDelay = 1;               // seconds between the two events
  bool playEndMusicBeforeDelay = true;  // or else after it
  bool playSuccessSoundOnEnd = false;
  bool isEndingGame = false;  // Pieces look at it to stop reacting once the level is won.

  // Reports the win, once: the end sounds and events, and then the win panel. A skip calls it too.
  virtual void EndGame();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // Puts every active source that has no mixer group under the player's sound switch.
  void SetAllAudioMixer();

 private:
  Routine CorWaitEndGame();
  void HandleShowHideBanner();
};

}  // namespace kk
