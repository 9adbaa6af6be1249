#pragma once

#include "core/level_base.h"

namespace kk {

// False outside a level.
inline bool IsLevelEnding() {
  const Ref<LevelBase> level = LevelBase::instance ? LevelBase::instance : FindFirst<LevelBase>();
  return level && level->isEndingGame;
}

}  // namespace kk
