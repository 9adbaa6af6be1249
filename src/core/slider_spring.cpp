#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/slider.h"

namespace kk {

// Sends the handle of the Slider beside it back to the start when it is let go short of the end.
class SliderSpring : public Component, public PressListener {
 public:
  float seconds = 0.3f;

 private:
  void OnPointerDown(const PointerEvent&) override { tween::Kill(this); }

  void OnPointerUp(const PointerEvent&) override {
    const Ref<Slider> slider = Get<Slider>();
    if (slider->Value() >= slider->maxValue) return;
    tween::Value(this, slider->Value(), slider->minValue, seconds,
                 [slider](float value) { slider->SetValue(value); });
  }
};

KK_CLASS(SliderSpring, Component, seconds);

}  // namespace kk
