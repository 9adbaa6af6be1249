#pragma once

namespace kk {

// The clock of the current World, in seconds. It moves only from one frame to the next.
struct Time {
  static constexpr float kPhysicsStep = 0.02f;
  static constexpr float kLongestFrame = 0.1f;  // Longer frames are clamped to it.

  static float Now();    // scaled
  static float Delta();  // scaled; kPhysicsStep inside a physics step
  static float RealNow();
  static float RealDelta();
  static int Frame();

  static float Scale();
  static void SetScale(float scale);  // 0 pauses; it holds from the next frame on

  // How far this frame lies between the last physics step and the next, in [0, 1).
  static float PhysicsFraction();

  // The game never runs faster than 60, whatever is asked for.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int rate);
};

}  // namespace kk
