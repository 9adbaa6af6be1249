/*
 * Combines the entries of many sources into one value, and moves single entries over time. The
 * vector and number holders recompute their result from all entries after a change, so nothing has
 * to be subtracted or divided out again. Adding and removing report through the change callback,
 * while the tweens update the value silently and have callbacks of their own.
 */
#include "utilities/modifiers.h"

#include <algorithm>

namespace kk {

void BoolModifierWithRegisteredSource::AddModifier(SourceId source) {
  // A source counts once: after adding it twice, a single removal unregisters it.
  if (std::ranges::count(_sources, source.id) > 0) return;
  _sources.push_back(source.id);
  NotifyChanged();
}

void BoolModifierWithRegisteredSource::RemoveModifier(SourceId source) {
  std::erase(_sources, source.id);
  NotifyChanged();
}

void BoolModifierWithRegisteredSource::ClearAll() {
  _sources.clear();
  NotifyChanged();
}

void Vector2AddModifierWithRegisteredSource::AddModifier(SourceId source, Vec2 value) {
  _source.Set(source, value);
  UpdateModifier();
}

void Vector2AddModifierWithRegisteredSource::RemoveModifier(SourceId source) {
  if (_source.Remove(source)) UpdateModifier();
}

void Vector2AddModifierWithRegisteredSource::UpdateModifier() {
  _value = _source.Fold(Vec2(0), std::plus());
  NotifyChanged();
}

void FloatModifierWithRegisteredSource::AddModifier(SourceId source, float value) {
  _source.Set(source, value);
  UpdateModifier();
  NotifyChanged();
}

void FloatModifierWithRegisteredSource::RemoveModifier(SourceId source) {
  if (!_source.Remove(source)) return;
  UpdateModifier();
  NotifyChanged();
}

void FloatModifierWithRegisteredSource::UpdateModifier() {
  // Starting from `_init` gives the value for no entries. In the multiplying holder, entries of
  // 0.5 and 3 give 1 * 0.5 * 3 = 1.5.
  _value = _source.Fold(_init, [this](float sum, float entry) { return Combine(sum, entry); });
}

Routine FloatModifierWithRegisteredSource::IETween(SourceId source, float to, Curve valueCurve,
                                                   float duration, Callback onFinished,
                                                   UpdateCallback onUpdate) {
  return IETween(source, _source.Find(source).value_or(1), to, std::move(valueCurve), duration,
                 std::move(onFinished), std::move(onUpdate));
}

Routine FloatModifierWithRegisteredSource::IETween(SourceId source, float from, float to,
                                                   Curve valueCurve, float duration,
                                                   Callback onFinished, UpdateCallback onUpdate) {
  // Capturing by reference works because the parameters live in this routine's frame, which waits
  // here until the steps are over.
  co_await StepProgress(duration, Time::Now, [&](float progress) {
    // A curve may overshoot: from 1 to 2, a curve value of 1.2 gives 2.2.
    const float entry = LerpUnclamped(from, to, valueCurve.Evaluate(progress));
    _source.Set(source, entry);
    // This runs before the result is recomputed, so Value() still returns the previous one inside
    // `onUpdate`.
    if (onUpdate) onUpdate(entry);
    UpdateModifier();
  });
  if (onFinished) onFinished();
}

Routine FloatModifierWithRegisteredSource::IETween(SourceId source, Curve valueCurve,
                                                   float duration, Callback onFinished,
                                                   UpdateCallback onUpdate) {
  return IETween(source, 0, 1, std::move(valueCurve), duration, std::move(onFinished),
                 std::move(onUpdate));
}

Routine StepProgress(float duration, float (*clock)(), std::function<void(float)> step) {
  const float start = clock();
  for (float progress = 0; progress < 1;) {
    // Not clamped: with a duration of 0.5, a frame at 0.52 seconds passes 1.04 as the last step.
    progress = duration > 0 ? (clock() - start) / duration : 1;
    step(progress);
    co_await NextFrame();
  }
}

}  // namespace kk
