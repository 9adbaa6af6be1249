// Ducks bob up out of holes in the lawn, in waves. A duck on its way down can be caught with a tap
// of the squeaky hammer; it then stays out for good, and its hole is used up.
#pragma once

#include <utility>

#include "core/level_base.h"
#include "engine/audio/audio_source.h"

namespace kk::WqScripts {

class Level54 : public LevelBase {
 public:
  int target = 10;                    // hits needed
  std::vector<Ref<Object>> duck;      // Each has its hit look and its own look as children 0 and 1.
  Ref<Object> hammerFrefab;           // copied once for each duck
  std::vector<Ref<Object>> hammer;    // duck i's
  AudioClip throwHammer, pongHammer;  // the swing; a swing that ends on a duck it can catch
  Ref<AudioSource> audioSourceHammer;
  Ref<Object> duckPrefab;  // left where a duck is caught, and at every hole at the end
  std::vector<std::pair<Ref<Object>, Ref<Object>>> duckState;  // [own look, hit look]
  float reloadTime = 3;                                        // seconds of quiet before a wave
  float _reloadTime = 0;
  std::vector<Ref<Object>> holeTf;  // the holes still usable
  int countDuck = 0;                // hits so far
  std::vector<bool> startDuck;      // out of its hole
  std::vector<bool> canClick;       // on its way down, so that a tap catches it
  std::vector<Ref<Object>> currentHole;
  Ref<AudioSource> audioSource;       // the catch
  std::vector<Ref<Object>> maskHole;  // hole i's mask, shown while a duck is in it

  void ClickDuck(int index);
  void ChangeStateDuck(int index, int state);
  void ShowAllDucks();  // a duck pops out of every hole still usable, one after another

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  static constexpr float kRise = 2, kSink = 3;  // world units below the hole
  static constexpr float kBob = 0.5f;           // seconds each way
  static constexpr float kSnap = 0.1f;          // seconds: the swing, and a caught duck's jump
  static constexpr Vec3 kHammerOffset{2, 2.2f, 0};

  void Rise(int index);
  void SetSortingOrders(int index, int first) const;
  bool IsUsable(const Ref<Object>& hole) const;
  Routine ResetDuck(int index);
  Routine RevealDucks();
};

}  // namespace kk::WqScripts
