/*
 * Switches a value on and off, shows it by enabling a graphic, and turns off the rest of its group
 * first.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(ToggleGroup, Component);
KK_CLASS(Toggle, Component, interactable, graphic, group, onValueChanged, SetOn)
    .Property("isOn", &Toggle::IsOn, &Toggle::SetOnWithoutNotify);

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  if (on && group) {
    for (const Ref<Toggle> other : FindAll<Toggle>(Among::All)) {
      // This toggle is still off here, so the call on itself returns at once.
      if (other && other->group == group) other->SetOn(false);
    }
  }
  SetOnWithoutNotify(on);
  onValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
  on_ = on;
  // While it is being copied, `graphic` may still be the original's.
  if (graphic && IsRunning()) graphic->SetEnabled(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (interactable) SetOn(group || !on_);
}

}  // namespace kk
