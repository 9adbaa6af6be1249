#pragma once

#include "engine/scene/time.h"

namespace kk {

// The state behind Time.
struct Clock {
  static constexpr int kMaxFrameRate = 60;

  void Advance(float realSeconds);
  bool TakePhysicsStep();  // true while this frame still owes one

  double now = 0, realNow = 0;
  double physicsDebt = 0;
  float delta = 0, realDelta = 0;
  float scale = 1;
  int frame = 0;
  int targetFrameRate = kMaxFrameRate;
  bool inPhysicsStep = false;
};

}  // namespace kk
