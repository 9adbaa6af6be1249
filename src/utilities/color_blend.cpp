/*
 * Combines the colours registered by several sources into one value. Each change to the source map
 * goes through UpdateModifier, which folds all colours into the origin colour with Blend, stores
 * the result and then notifies. Blend uses either the custom function or an operation with two
 * weights, chosen separately for colour and alpha. The IETween routines are built on AddModifier,
 * so every step of a fade recomputes the value and notifies too.
 */
#include "utilities/color_blend.h"

#include <algorithm>

namespace kk {
namespace {

using Holder = ColorBlendModifierWithRegisteredSource;
using enum ColorBlendFactor;
using enum ColorBlendOperation;

// The weight comes from the alpha of either colour and is shared by the red, green and blue
// channels. Zero leaves the switch and ends at the final return.
float Weight(ColorBlendFactor factor, Color src, Color dst) {
  switch (factor) {
    case Zero: break;
    case One: return 1;
    case SrcAlpha: return src.a;
    case DstAlpha: return dst.a;
    case OneMinusSrcAlpha: return 1 - src.a;
    case OneMinusDstAlpha: return 1 - dst.a;
  }
  return 0;
}

float BlendChannel(ColorBlendOperation operation, float src, float srcWeight, float dst,
                   float dstWeight) {
  switch (operation) {
    case Add: return src * srcWeight + dst * dstWeight;
    case Mul: return src * srcWeight * dst * dstWeight;
    // Unlike in usual GPU blending, Min and Max compare the weighted values: 0.8 at weight 0.5
    // counts as 0.4 and loses to 0.6 at weight 1 under Max.
    case Min: return std::min(dst * dstWeight, src * srcWeight);
    case Max: return std::max(dst * dstWeight, src * srcWeight);
  }
  return src;
}

Curve Straight() { return Curve::Linear(0, 0, 1, 1); }

}  // namespace

Holder::ColorBlendModifierWithRegisteredSource(Color originColor, ColorBlendOperation blendOp,
                                               ColorBlendFactor srcBlendFactor,
                                               ColorBlendFactor dstBlendFactor, Callback onChanged)
    : Holder(originColor, blendOp, blendOp, srcBlendFactor, dstBlendFactor, srcBlendFactor,
             dstBlendFactor, std::move(onChanged)) {}

Holder::ColorBlendModifierWithRegisteredSource(
    Color originColor, ColorBlendOperation blendOp, ColorBlendOperation alphaBlendOp,
    ColorBlendFactor srcBlendFactor, ColorBlendFactor dstBlendFactor,
    ColorBlendFactor srcAlphaBlendFactor, ColorBlendFactor dstAlphaBlendFactor, Callback onChanged)
    : ChangeNotifier(std::move(onChanged)),
      _originColor(originColor),
      _blendOp(blendOp),
      _alphaBlendOp(alphaBlendOp),
      _srcBlendFactor(srcBlendFactor),
      _dstBlendFactor(dstBlendFactor),
      _srcAlphaBlendFactor(srcAlphaBlendFactor),
      _dstAlphaBlendFactor(dstAlphaBlendFactor) {}

// The operations and factors keep their zero values, Add and Zero, which Blend does not reach
// while there is a custom function. The function must not be empty, or those weights would turn
// each blend into 0.
Holder::ColorBlendModifierWithRegisteredSource(Color originColor, CustomBlendFunc customBlendFunc,
                                               Callback onChanged)
    : ChangeNotifier(std::move(onChanged)),
      _originColor(originColor),
      _customBlendFunc(std::move(customBlendFunc)) {}

// A plain sum over a clear origin: channels of 0.6 and 0.7 give 1.3.
Holder Holder::Additive(Callback onChanged) {
  return {colors::kClear, Add, One, One, std::move(onChanged)};
}

// Each side is weighted by its own alpha, the result so far included. Over the clear origin, a red
// of 1 with alpha 0.5 gives red 0.5 and alpha 0.25; the next blend then weights that red by 0.25.
Holder Holder::AlphaBlend(Callback onChanged) {
  return {colors::kClear, Add, SrcAlpha, DstAlpha, std::move(onChanged)};
}

// White is the neutral start for a product: two channels of 0.5 give 1 * 0.5 * 0.5 = 0.25.
Holder Holder::Multiply(Callback onChanged) {
  return {colors::kWhite, Mul, One, One, std::move(onChanged)};
}

void Holder::AddModifier(SourceId source, Color value) {
  _source.Set(source, value);
  UpdateModifier();
}

void Holder::RemoveModifier(SourceId source) {
  // Removing a source that is not registered neither recomputes nor notifies.
  if (_source.Remove(source)) UpdateModifier();
}

// The value falls back to the origin colour, and listeners are told even if there was nothing to
// remove.
void Holder::RemoveAllModifier() {
  _source.Clear();
  UpdateModifier();
}

Color Holder::Blend(Color src, Color dst) const {
  if (_customBlendFunc) return _customBlendFunc(src, dst);
  const auto weight = [&](ColorBlendFactor factor) { return Weight(factor, src, dst); };

  Color result;
  for (const auto channel : {&Color::r, &Color::g, &Color::b}) {
    result.*channel = BlendChannel(_blendOp, src.*channel, weight(_srcBlendFactor), dst.*channel,
                                   weight(_dstBlendFactor));
  }
  result.a = BlendChannel(_alphaBlendOp, src.a, weight(_srcAlphaBlendFactor), dst.a,
                          weight(_dstAlphaBlendFactor));
  return result;
}

void Holder::UpdateModifier() {
  // Folding starts from the origin each time because a product, minimum or maximum cannot be
  // undone for one source. The value is stored before the notification, so a callback reads the
  // new one.
  _value = _source.Fold(_originColor, [this](Color src, Color dst) { return Blend(src, dst); });
  NotifyChanged();
}

Routine Holder::IETween(SourceId source, Color toColor, float duration, Curve ease,
                        bool isUseUnscaledTime, Callback onFinished) {
  co_await IETween(source, _source.Find(source).value_or(_value), toColor, duration, ease,
                   isUseUnscaledTime, onFinished);
}

Routine Holder::IETween(SourceId source, Color toColor, float duration, bool isUseUnscaledTime,
                        Callback onFinished) {
  return IETween(source, toColor, duration, Straight(), isUseUnscaledTime, std::move(onFinished));
}

Routine Holder::IETween(SourceId source, Color fromColor, Color toColor, float duration, Curve ease,
                        bool isUseUnscaledTime, Callback onFinished) {
  const auto clock = isUseUnscaledTime ? Time::RealNow : Time::Now;
  // The lambda may capture by reference because the parameters live in this coroutine's frame
  // until the awaited steps are done.
  co_await StepProgress(duration, clock, [&](float progress) {
    AddModifier(source, duration > 0 ? Lerp(fromColor, toColor, ease.Evaluate(progress)) : toColor);
  });
  // Sets the exact end colour whatever the curve ends at: one that stops at 0.9 still finishes on
  // `toColor`. This comes before `onFinished`, which therefore sees the final value.
  AddModifier(source, toColor);
  if (onFinished) onFinished();
}

Routine Holder::IETween(SourceId source, Color fromColor, Color toColor, float duration,
                        bool isUseUnscaledTime, Callback onFinished) {
  return IETween(source, fromColor, toColor, duration, Straight(), isUseUnscaledTime,
                 std::move(onFinished));
}

}  // namespace kk
