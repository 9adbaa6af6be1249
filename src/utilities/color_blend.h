#pragma once

#include "engine/base/color.h"
#include "utilities/modifiers.h"

namespace kk {

enum class ColorBlendOperation { Add, Mul, Min, Max };

// "Src" is the result so far, and "Dst" the colour that is blended into it.
enum class ColorBlendFactor { Zero, One, SrcAlpha, DstAlpha, OneMinusSrcAlpha, OneMinusDstAlpha };

// The sources' colours, blended one by one into an origin colour. Nothing is clamped. The value is
// clear black until the first change. See modifiers.h for the family.
class ColorBlendModifierWithRegisteredSource : public ChangeNotifier {
 public:
  using CustomBlendFunc = std::function<Color(Color src, Color dst)>;

  // Alpha is blended as the other channels are.
  ColorBlendModifierWithRegisteredSource(Color originColor, ColorBlendOperation blendOp,
                                         ColorBlendFactor srcBlendFactor,
                                         ColorBlendFactor dstBlendFactor, Callback onChanged = {});
  ColorBlendModifierWithRegisteredSource(Color originColor, ColorBlendOperation blendOp,
                                         ColorBlendOperation alphaBlendOp,
                                         ColorBlendFactor srcBlendFactor,
                                         ColorBlendFactor dstBlendFactor,
                                         ColorBlendFactor srcAlphaBlendFactor,
                                         ColorBlendFactor dstAlphaBlendFactor,
                                         Callback onChanged = {});
  ColorBlendModifierWithRegisteredSource(Color originColor, CustomBlendFunc customBlendFunc,
                                         Callback onChanged = {});

  static ColorBlendModifierWithRegisteredSource Additive(Callback onChanged = {});
  static ColorBlendModifierWithRegisteredSource AlphaBlend(Callback onChanged = {});
  static ColorBlendModifierWithRegisteredSource Multiply(Callback onChanged = {});

  Color Value() const { return _value; }

  void AddModifier(SourceId source, Color value);  // replaces the source's earlier colour
  void RemoveModifier(SourceId source);
  void RemoveAllModifier();

  // Routines that fade one source's colour, which then stays registered. Start them on a component
  // that does not outlive the holder. Without `fromColor` they begin at the source's colour, or
  // else at the value; without `ease` they are linear.
  Routine IETween(SourceId source, Color toColor, float duration, Curve ease,
                  bool isUseUnscaledTime = false, Callback onFinished = {});
  Routine IETween(SourceId source, Color toColor, float duration, bool isUseUnscaledTime = false,
                  Callback onFinished = {});
  Routine IETween(SourceId source, Color fromColor, Color toColor, float duration, Curve ease,
                  bool isUseUnscaledTime = false, Callback onFinished = {});
  Routine IETween(SourceId source, Color fromColor, Color toColor, float duration,
                  bool isUseUnscaledTime = false, Callback onFinished = {});

 private:
  Color Blend(Color src, Color dst) const;
  void UpdateModifier();

  Color _originColor;
  ColorBlendOperation _blendOp{}, _alphaBlendOp{};
  ColorBlendFactor _srcBlendFactor{}, _dstBlendFactor{};
  ColorBlendFactor _srcAlphaBlendFactor{}, _dstAlphaBlendFactor{};
  CustomBlendFunc _customBlendFunc;  // replaces the operations and factors
  SourceMap<Color> _source;
  Color _value = colors::kClear;
};

}  // namespace kk
