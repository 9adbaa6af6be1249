#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"

namespace kk {

// While held, it is drawn a little smaller and darker, with all that is under it.
class Button : public Component, public PressListener, public ClickListener {
 public:
  bool interactable = true;  // When false, it is drawn faded and ignores presses.
  Ref<Image> targetImage;    // the one that code tints, when it is not that of its object
  Event<> onClick;

  Ref<Image> image() const { return targetImage ? targetImage : Get<Image>(); }

  // How far it is pushed in, from 0 to 1.
  float Depth() const { return depth_; }

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void OnPointerDown(const PointerEvent&) override { held_ = interactable; }
  void OnPointerUp(const PointerEvent&) override { held_ = false; }
  void OnPointerClick(const PointerEvent&) override;

  bool held_ = false;
  float depth_ = 0;
};

}  // namespace kk
