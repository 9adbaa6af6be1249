// One tap turns the light on.
#pragma once

#include "core/level_base.h"
#include "engine/content/assets.h"

namespace kk {

class Level1 : public LevelBase {
 public:
  Ref<Object> objOn;  // all that the light shows
  AudioClip acSwitch;

  void OnClickSwitch();
};

class Level1NN : public Level1 {};

}  // namespace kk
