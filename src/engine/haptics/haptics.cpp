/*
 * Turns requests for vibration into pulses for the device function held by the current World's
 * Haptics system. They all pass through Haptics::Send, which drops them while haptics are off and
 * notes whether the last one was continuous, so that StopContinuous does not cut a one-shot short.
 */
#include "engine/haptics/haptics.h"

#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace kk {

KK_ENUM(HapticType, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
        RigidImpact, SoftImpact, None);

namespace haptics {
namespace {

constexpr Pulse kPlainBuzz{1, 0.5f, 0.1f};
constexpr float kFullAmplitude = 255;

struct Haptics : System {
  void Send(Pulse pulse, bool isContinuous = false) {
    if (!enabled) return;
    continuous = isContinuous;
    if (device) device(pulse);
  }

  // None has no entry, so Play must return before its at(), which would throw.
  std::map<HapticType, Pulse> pulses = {
      {HapticType::Selection, {0.3f, 0.8f, 0.015f}},
      {HapticType::Success, {0.7f, 0.6f, 0.12f}},
      {HapticType::Warning, {0.8f, 0.4f, 0.16f}},
      {HapticType::Failure, {1, 0.3f, 0.24f}},
      {HapticType::LightImpact, {0.3f, 0.5f, 0.02f}},
      {HapticType::MediumImpact, {0.6f, 0.5f, 0.04f}},
      {HapticType::HeavyImpact, {1, 0.5f, 0.08f}},
      {HapticType::RigidImpact, {1, 1, 0.02f}},
      {HapticType::SoftImpact, {0.3f, 0.1f, 0.08f}},
  };
  std::function<void(const Pulse&)> device;
  bool enabled = true;
  bool continuous = false;  // the last pulse was
};

Haptics& Current() { return World::Get<Haptics>(); }

}  // namespace

void Play(HapticType type) {
  if (type == HapticType::None) return;
  Pulse pulse = Current().pulses.at(type);
  // Set on the copy; the table's own pulses carry no type.
  pulse.type = type;
  Current().Send(pulse);
}

void Vibrate() { Current().Send(kPlainBuzz); }

void PlayContinuous(float intensity, float sharpness, float seconds) {
  // Clamping would not do: std::max lets an infinite duration through.
  if (!IsFinite(Vec3(intensity, sharpness, seconds))) Fail("a haptic's values must be finite");
  Current().Send({Clamp01(intensity), Clamp01(sharpness), std::max(seconds, 0.f)}, true);
}

void StopContinuous() {
  if (Current().continuous) Current().Send({});
}

void SetHeavyImpact(int amplitude, int milliseconds) {
  Pulse& pulse = Current().pulses.at(HapticType::HeavyImpact);
  // An amplitude of 51 gives 0.2, and one above 255 counts as 255. The sharpness stays as it was.
  pulse.intensity = Clamp01(static_cast<float>(amplitude) / kFullAmplitude);
  pulse.seconds = static_cast<float>(std::max(milliseconds, 0)) / 1000;
}

void SetEnabled(bool enabled) {
  // Has to come before the switch, since Send would drop the stillness once haptics are off.
  if (!enabled) StopContinuous();
  Current().enabled = enabled;
}

bool IsEnabled() { return Current().enabled; }

void SetDevice(std::function<void(const Pulse&)> device) { Current().device = std::move(device); }

}  // namespace haptics
}  // namespace kk
