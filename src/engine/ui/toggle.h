#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace kk {

// Of the toggles that name it, at most one is on, and a click cannot turn that one off.
class ToggleGroup : public Component {};

class Toggle : public Component, public ClickListener {
 public:
  bool interactable = true;
  Ref<Graphic> graphic;  // enabled while it is on
  Ref<ToggleGroup> group;
  Event<bool> onValueChanged;

  bool IsOn() const { return on_; }
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);

 protected:
  void OnEnable() override { SetOnWithoutNotify(on_); }

 private:
  void OnPointerClick(const PointerEvent&) override;

  bool on_ = false;
};

}  // namespace kk
