// Shakes and punches: a list of offsets from the start value, visited in turn.
#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/tween/playback.h"

namespace kk::tween {
namespace {

using Offsets = std::vector<Vec3>;
// Notes the object's present value, and returns what sets it off from that.
using Anchor = Setter<Vec3> (*)(Ref<Object>);

// The start is read once, when the setter is made, so offsets do not add up from one update to the
// next.
Setter<Vec3> AroundPosition(Ref<Object> object) {
  return [=, start = object->LocalPosition()](Vec3 by) { object->SetLocalPosition(start + by); };
}

Setter<Vec3> AroundRotation(Ref<Object> object) {
  return [=, start = object->LocalRotation()](Vec3 by) {
    object->SetLocalRotation(start * FromEuler(by));
  };
}

Setter<Vec3> AroundScale(Ref<Object> object) {
  return [=, start = object->LocalScale()](Vec3 by) { object->SetLocalScale(start + by); };
}

// The way back to the start counts as the last swing.
int SwingCount(int vibrato, float seconds) {
  constexpr float kFewest = 2, kMost = 10000;
  const float count = static_cast<float>(vibrato) * seconds;
  // NaN fails the comparison and gives the fewest. That matters because the offsets are made
  // before Start checks the duration, and NaN must not be cast to int.
  return static_cast<int>(count > kFewest ? std::min(count, kMost) : kFewest);
}

float Fading(int swing, int count) { return 1 - float(swing) / float(count); }

Offsets ShakeOffsets(Vec3 strength, float seconds, Shake shake) {
  Generator& random = World::Get<TweenSystem>().random;
  const auto miss = [&] {
    // Harmonic misses are never negative, so the heading keeps drifting the same way round.
    return random.Range(shake.harmonic ? 0 : -shake.randomness, shake.randomness);
  };
  // Axes without strength are masked out before normalizing, so the others get the full length: a
  // strength of (5, 0, 0) swings by 5 along x, whatever the heading.
  const Vec3 axes(strength.x != 0, strength.y != 0, strength.z != 0);
  const int count = SwingCount(shake.vibrato, seconds);

  Offsets offsets;
  float heading = random.Range(0.f, 360.f);
  // One fewer than the count, since Swing adds the way back itself.
  for (int i = 0; i < count - 1; ++i) {
    const float depth = std::cos(Radians(miss())) * (i % 2 == 0 ? 1.f : -1.f);
    const Vec3 direction = Normalized(Vec3(Direction(heading), depth) * axes);
    offsets.push_back(direction * strength * (shake.fadeOut ? Fading(i, count) : 1));
    // Half a turn leads to the opposite side, give or take the miss.
    heading += 180 + miss();
  }
  return offsets;
}

Offsets PunchOffsets(Vec3 by, float seconds, Punch punch) {
  const int count = SwingCount(punch.vibrato, seconds);
  Offsets offsets;
  for (int i = 0; i < count - 1; ++i) {
    // Odd swings go back past the start. A push of 10 with 5 swings and an elasticity of 0.5 gives
    // 10, -4, 6 and -2.
    offsets.push_back(by * Fading(i, count) * (i % 2 == 0 ? 1 : -Clamp01(punch.elasticity)));
  }
  return offsets;
}

Tween Swing(Ref<Object> object, Anchor anchor, Offsets offsets, float seconds) {
  // With a zero at both ends, the list holds one more offset than there are swings, and the object
  // ends where it started.
  offsets.insert(offsets.begin(), Vec3(0));
  offsets.push_back(Vec3(0));
  return Start(object, seconds, [=](const Playback& playback) -> Step {
    // The start value is read here, at the first update. The playback owns this step, so the
    // reference to it stays valid.
    return [=, &playback, set = anchor(object)](float progress) {
      const float position = progress * static_cast<float>(offsets.size() - 1);
      // At progress 1 the position is the last index, which has no offset after it; the limit
      // makes that the end of the last swing, with t = 1. With 5 swings, progress 0.5 is position
      // 2.5, halfway through swing 2.
      const size_t swing = std::min(static_cast<size_t>(position), offsets.size() - 2);
      const float t = playback.Eased(position - static_cast<float>(swing));
      set(LerpUnclamped(offsets[swing], offsets[swing + 1], t));
    };
  });
}

}  // namespace

// The random offsets are drawn at the call, though the start value is read only when the tween
// begins.
Tween ShakePosition(Ref<Object> object, Vec3 strength, float seconds, Shake shake) {
  return Swing(object, AroundPosition, ShakeOffsets(strength, seconds, shake), seconds)
      .Ease(Ease::Linear);
}

Tween ShakePosition(Ref<Object> object, float strength, float seconds, Shake shake) {
  return ShakePosition(object, Vec3(strength, strength, 0), seconds, shake);
}

Tween ShakeRotation(Ref<Object> object, Vec3 degrees, float seconds, Shake shake) {
  return Swing(object, AroundRotation, ShakeOffsets(degrees, seconds, shake), seconds)
      .Ease(Ease::Linear);
}

Tween ShakeRotation(Ref<Object> object, float degrees, float seconds, Shake shake) {
  return ShakeRotation(object, Vec3(degrees), seconds, shake);
}

// Punches keep the default OutQuad, so each swing slows down towards its end.
Tween PunchPosition(Ref<Object> object, Vec3 by, float seconds, Punch punch) {
  return Swing(object, AroundPosition, PunchOffsets(by, seconds, punch), seconds);
}

Tween PunchRotation(Ref<Object> object, Vec3 degrees, float seconds, Punch punch) {
  return Swing(object, AroundRotation, PunchOffsets(degrees, seconds, punch), seconds);
}

Tween PunchScale(Ref<Object> object, Vec3 by, float seconds, Punch punch) {
  return Swing(object, AroundScale, PunchOffsets(by, seconds, punch), seconds);
}

}  // namespace kk::tween
