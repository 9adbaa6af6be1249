#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace kk {

// A value that is dragged from left to right, across the rectangle of the handle's parent (without
// a handle, its own). A press beside the handle brings the handle there.
class Slider : public LayoutGroup, public PressListener, public DragListener {
 public:
  float minValue = 0, maxValue = 1;
  bool interactable = true;
  Ref<RectTransform> handleRect;  // It is anchored at the value.
  Ref<RectTransform> fillRect;    // It is stretched from its parent's left edge to the value.
  Event<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value);  // clamped
  void SetValueWithoutNotify(float value) { value_ = value; }

  void Arrange() override;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  float ValueAt(Vec2 point) const;

  float value_ = 0;
  float grabOffset_ = 0;  // the value less that under the pointer
};

}  // namespace kk
