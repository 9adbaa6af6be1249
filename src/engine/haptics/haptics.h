// Vibration. Without a device nothing is felt, but everything else works the same.
#pragma once

#include <functional>

namespace kk {

enum class HapticType {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  None,
};

namespace haptics {

// One stretch of vibration. It replaces the one before; the default one is stillness.
struct Pulse {
  float intensity = 0;  // 0 to 1
  float sharpness = 0;  // 0 (a dull rumble) to 1 (a crisp buzz)
  float seconds = 0;
  HapticType type = HapticType::None;  // None unless it is a one-shot of a type

  bool operator==(const Pulse&) const = default;
};

void Play(HapticType type);
void Vibrate();  // the device's plain buzz
void PlayContinuous(float intensity, float sharpness, float seconds);
void StopContinuous();

// Changes every later heavy impact. The amplitude runs from 0 to 255.
void SetHeavyImpact(int amplitude, int milliseconds);

// The global switch; on at first. Switching off stops a continuous haptic.
void SetEnabled(bool enabled);
bool IsEnabled();

// Hands the current World's pulses to a device, or to a test.
void SetDevice(std::function<void(const Pulse&)> device);

}  // namespace haptics
}  // namespace kk
