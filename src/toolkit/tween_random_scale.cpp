/*
 * Scales an object down and then up with two tweens, the second started by the completion of the
 * first. The end of the second starts a new cycle or raises onComplete.
 */
#include "toolkit/tween_random_scale.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk {

KK_CLASS(TweenRandomScale, Component, xOnly, yOnly, minScale, maxScale, duration, loop, ease,
         randomOnEnable, onComplete, RandomScale);

void TweenRandomScale::OnEnable() {
  if (randomOnEnable) RandomScale();
}

void TweenRandomScale::RandomScale() {
  // Both halves share these draws, so a cycle shrinks and grows at the same duration.
  const float low = minScale.RandomValue(), high = maxScale.RandomValue();
  const float seconds = duration.RandomValue();
  ScaleTo(low, seconds,
          [=, this] { ScaleTo(high, seconds, [this] { loop ? RandomScale() : onComplete(); }); });
}

void TweenRandomScale::ScaleTo(float scale, float seconds, std::function<void()> then) {
  // The tween is the object's, and may outlive this component.
  tween::Scale(object(), Vec3(yOnly ? 1 : scale, xOnly ? 1 : scale, 1), seconds)
      .Ease(ease)
      .OnComplete([self = Ref(this), then = std::move(then)] {
        if (self) then();
      });
}

}  // namespace kk
