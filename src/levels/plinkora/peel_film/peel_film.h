// Sheets are peeled off a picture until none is left on; then sparkles, and a sound a little later.
#pragma once

#include "engine/particles/particle_system.h"
#include "levels/plinkora/common/contract.h"
#include "levels/plinkora/common/peel_off.h"

namespace kk::Plinkora::Levels {

class PeelFilmLevel : public PeelOffLevelBase {
 public:
  std::vector<Ref<MeshFoldDraggable>> meshFoldDragable;  // the sheets still on
  Ref<ParticleSystem> vfxEnd;
  AudioClip sfxEnd;
  float delaySfxEnd = 1;
  float delayEndGame = 1;
  Ref<AudioSource> audioSource;
  AudioClip sfxDetached;

 protected:
  void OnStart() override;
  void OnSheetOff() override;
  void OnAllOff() override;

  virtual bool OneAtATime() const = 0;
};

namespace Lv10 {

// Any sheet may be peeled at any time.
class Level0010 : public PeelFilmLevel {
 protected:
  bool OneAtATime() const override { return false; }
};

}  // namespace Lv10

// While one sheet is held, no other can be.
class LevelDetachBandages : public PeelFilmLevel {
 protected:
  bool OneAtATime() const override { return true; }
};

}  // namespace kk::Plinkora::Levels
