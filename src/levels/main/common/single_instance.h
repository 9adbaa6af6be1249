#pragma once

#include "engine/scene/object.h"

namespace kk {

// Makes `level` its class's `instance`. When a live one holds that place, it destroys the
// newcomer's object instead and returns false.
template <class Level>
bool BecomeInstance(Ref<Level>& instance, Level* level) {
  if (instance) {
    Destroy(level->object());
    return false;
  }
  instance = level;
  return true;
}

}  // namespace kk
