/*
 * Builds curves and evaluates curves and gradients, finding the keys on either side of a time by
 * binary search, which needs them sorted by time.
 */
#include "engine/base/curve.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace kk {

Curve Curve::Constant(float value) { return {{{0, value}}}; }

Curve Curve::Linear(float time0, float value0, float time1, float value1) {
  const float slope = time0 == time1 ? 0 : (value1 - value0) / (time1 - time0);
  return {{{time0, value0, 0, slope}, {time1, value1, slope, 0}}};
}

Curve Curve::EaseInOut(float time0, float value0, float time1, float value1) {
  // The tangents stay 0, so the curve leaves and arrives level.
  return {{{time0, value0}, {time1, value1}}};
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Finds the first key later than `time`. Of two keys at the same time the second counts, and
  // `span` below cannot be 0.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Keyframe& a = next[-1];
  const Keyframe& b = *next;
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float span = b.time - a.time;
  const float t = (time - a.time) / span;
  const float rest = 1 - t;
  // A smooth step between the values, plus what the tangents add. On a line from 0 to 10 over one
  // second, t = 0.25 gives 1.5625 + 0.9375 = 2.5.
  return LerpUnclamped(a.value, b.value, t * t * (3 - 2 * t)) +
         span * t * rest * (a.outTangent * rest - b.inTangent * t);
}

Color Gradient::Evaluate(float time) const {
  if (stops.empty()) return colors::kWhite;
  const auto next = std::ranges::upper_bound(stops, time, {}, &Stop::time);
  if (next == stops.begin()) return stops.front().color;
  if (next == stops.end()) return stops.back().color;
  return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

}  // namespace kk
