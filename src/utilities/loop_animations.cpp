/*
 * Sample turns a clock into a place in the cycle and reads a curve there, so the motion depends on
 * the time and not on the number of frames. Floating adds the result to a stored position, while
 * scaling sets it outright. The vibration uses no curve: it moves by sine and cosine around its
 * own stored position.
 */
#include "utilities/loop_animations.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(LoopAnim, Component, cycleDuration);
KK_CLASS(LoopAnimSpriteRendererFade, LoopAnim, alphaCurve);
KK_CLASS(LoopAnimUIFade, LoopAnim, alphaCurve);
KK_CLASS(LoopAnimTransformFloating, LoopAnim, positionCurveMul, positionCurveX, positionCurveY,
         isUseScaleTime, isRandomTimeOffset, timeOffset);
KK_CLASS(LoopAnimTransformScale, LoopAnim, scaleCurve, isUseScaleTime, timeOffset);
KK_CLASS(LoopAnimVibratePosition, Component, amplitude, frequency);

float LoopAnim::Sample(const Curve& curve, bool scaledTime, float offset) const {
  const float clock = scaledTime ? Time::Now() : Time::RealNow();
  // The offset is in seconds. With a cycle of 2, a clock of 5 and an offset of 0.5 give 2.75,
  // which wraps to 0.75. The cycle must not be 0.
  return curve.Evaluate(Repeat((clock + offset) / cycleDuration, 1));
}

void LoopAnimSpriteRendererFade::OnCreate() {
  _renderer = Get<SpriteRenderer>();
  _color = _renderer->color;
}

void LoopAnimUIFade::OnCreate() {
  _graphic = Get<Graphic>();
  _color = _graphic->color;
}

void LoopAnimTransformFloating::OnEnable() {
  _startPos = object()->LocalPosition();
  if (isRandomTimeOffset) {
    // Replaces any offset set before. Two separate draws keep x and y out of step with each other.
    timeOffset = {Random().Range(0.f, cycleDuration), Random().Range(0.f, cycleDuration)};
  }
}

void LoopAnimTransformFloating::OnUpdate() {
  const Vec3 offset(Sample(positionCurveX, isUseScaleTime, timeOffset.x),
                    Sample(positionCurveY, isUseScaleTime, timeOffset.y), 0);
  object()->SetLocalPosition(_startPos + offset * positionCurveMul);
}

void LoopAnimTransformScale::OnUpdate() {
  _transform->SetLocalScale(Sample(scaleCurve, isUseScaleTime, timeOffset));
}

void LoopAnimVibratePosition::OnEnable() {
  cachedTransform = object();
  initialPosition = cachedTransform->LocalPosition();
  randomOffsetX = Random().Range(0.f, 2 * kPi);
  randomOffsetY = Random().Range(0.f, 2 * kPi);
}

void LoopAnimVibratePosition::OnUpdate() {
  // The frequency is in radians per second, so 2 * pi makes one full swing each second.
  const float phase = Time::Now() * frequency;
  const Vec3 offset(std::cos(phase + randomOffsetX), std::sin(phase + randomOffsetY), 0);
  cachedTransform->SetLocalPosition(initialPosition + offset * amplitude);
}

}  // namespace kk
