#include "engine/tween/ease.h"

#include <cmath>

#include "engine/base/math.h"
#include "engine/scene/describe.h"

namespace kk {
namespace {

// Each family is given by its "in" form; the other two are mirror images of it.
using Family = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }

float Back(float t) {
  constexpr float kPull = 1.70158f;  // overshoots by a tenth
  return t * t * ((kPull + 1) * t - kPull);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// A fall of length 1 and three hops, each half as long as the one before, played backwards.
float Bounce(float t) {
  float time = (1 - t) * 2.75f;
  float half = 1;  // of the current arc; the fall is the second half of one
  for (time += half; time > 2 * half && half > 0.125f; half /= 2) time -= 2 * half;
  return time * (2 * half - time);
}

float Out(Family in, float t) { return 1 - in(1 - t); }
float InOut(Family in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

KK_ENUM(Ease, Unset, Linear, Flash, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
        OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InBack, OutBack, InOutBack, InElastic,
        OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
    case Ease::Flash: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::Unset:
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InQuart: return Quart(t);
    case Ease::OutQuart: return Out(Quart, t);
    case Ease::InOutQuart: return InOut(Quart, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::InElastic: return Elastic(t);
    case Ease::OutElastic: return Out(Elastic, t);
    case Ease::InOutElastic: return InOut(Elastic, t);
    case Ease::InBounce: return Bounce(t);
    case Ease::OutBounce: return Out(Bounce, t);
    case Ease::InOutBounce: return InOut(Bounce, t);
  }
  return t;
}

}  // namespace kk
