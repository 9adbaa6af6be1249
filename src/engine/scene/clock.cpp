/*
 * Keeps scaled and real time for the current world and pays scaled time out in fixed physics
 * steps. Advance runs once a frame and adds to the debt; TakePhysicsStep is then called until it
 * returns false.
 */
#include "engine/scene/clock.h"

#include "engine/base/error.h"
#include "engine/base/math.h"
#include "engine/scene/world.h"

namespace kk {
namespace {

Clock& Current() { return World::Current().clock(); }

}  // namespace

void Clock::Advance(float realSeconds) {
  realDelta = Clamp(realSeconds, 0, Time::kLongestFrame);
  delta = realDelta * scale;
  realNow += realDelta;
  now += delta;
  physicsDebt += delta;
  ++frame;
}

bool Clock::TakePhysicsStep() {
  // A debt of 2.5 steps gives true, true, false and leaves a PhysicsFraction of 0.5. The final
  // false also switches Time::Delta back to the frame's own length.
  inPhysicsStep = physicsDebt >= Time::kPhysicsStep;
  if (inPhysicsStep) physicsDebt -= Time::kPhysicsStep;
  return inPhysicsStep;
}

float Time::Now() { return static_cast<float>(Current().now); }
float Time::Delta() { return Current().inPhysicsStep ? kPhysicsStep : Current().delta; }
float Time::RealNow() { return static_cast<float>(Current().realNow); }
float Time::RealDelta() { return Current().realDelta; }
int Time::Frame() { return Current().frame; }
float Time::Scale() { return Current().scale; }

void Time::SetScale(float scale) {
  constexpr float kFastest = 100;
  // Written as a negated range so that NaN fails too.
  if (!(scale >= 0 && scale <= kFastest)) Fail("a time scale of {} is out of range", scale);
  Current().scale = scale;
}

float Time::PhysicsFraction() { return static_cast<float>(Current().physicsDebt / kPhysicsStep); }
int Time::TargetFrameRate() { return Current().targetFrameRate; }

void Time::SetTargetFrameRate(int rate) {
  Current().targetFrameRate = rate > 0 && rate < Clock::kMaxFrameRate ? rate : Clock::kMaxFrameRate;
}

}  // namespace kk
