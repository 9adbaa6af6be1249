/*
 * Shows a value through the anchors of a handle and a fill, and lets the pointer change it.
 * Arrange goes from value to anchors; a press or drag goes from a Screen point through ValueAt to
 * SetValue.
 */
#include "engine/ui/slider.h"

#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"

namespace kk {

KK_CLASS(Slider, LayoutGroup, minValue, maxValue, interactable, handleRect, fillRect,
         onValueChanged, SetValue)
    .Property("value", &Slider::Value, &Slider::SetValueWithoutNotify);

void Slider::SetValue(float value) {
  value = Clamp(value, minValue, maxValue);
  if (value == value_) return;
  value_ = value;
  onValueChanged(value);
}

void Slider::Arrange() {
  const float fraction = InverseLerp(minValue, maxValue, value_);
  if (handleRect) handleRect->anchorMin.x = handleRect->anchorMax.x = fraction;
  if (fillRect) {
    fillRect->anchorMin.x = 0;
    fillRect->anchorMax.x = fraction;
  }
}

float Slider::ValueAt(Vec2 point) const {
  const Rect track = ui::ScreenRect(handleRect ? handleRect->object()->Parent() : object());
  if (track.width <= 0) return value_;
  // Not clamped here, because the grab offset is still to be added; SetValue clamps the sum.
  return LerpUnclamped(minValue, maxValue, (point.x - track.x) / track.width);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  const bool onHandle = handleRect && ui::ScreenRect(handleRect->object()).Contains(event.position);
  // Grabbed where the track reads 0.47 at value 0.5, the offset is 0.03 and the handle does not
  // jump.
  grabOffset_ = onHandle ? value_ - ValueAt(event.position) : 0;
  if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (interactable) SetValue(ValueAt(event.position) + grabOffset_);
}

}  // namespace kk
