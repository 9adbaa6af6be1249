#pragma once

#include "engine/pointer/pointer.h"
#include "engine/render/guides.h"
#include "utilities/modifiers.h"

namespace kk {

// Follows the pointer from a press on its collider, without physics. It keeps its depth and the
// spot by which it was grabbed, and stands still during a pause.
class DraggableObject : public Component, public PointerListener, public GuideDrawer {
 public:
  // Refuses presses, and ends a drag in progress.
  BoolModifierWithRegisteredSource isPreventDrag{[this] {
    if (isPreventDrag.Value()) OnPointerUp();
  }};
  Event<> OnStartDrag, OnEndDrag;

  bool isClampPosition = false;
  bool isClampRelativeToViewport = false;  // Otherwise the area is in the world.
  Rect areaClampPosition{-1, -1, 2, 2};

  bool IsDragging() const { return isDragging_; }

 protected:
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;
  void OnDrawGuides() override;

 private:
  Vec3 PointerAtDepth() const;
  Rect ClampArea() const;  // in the world

  Vec3 mOffset;       // from the pointer to the object
  float mZCoord = 0;  // its depth in front of the camera
  bool isDragging_ = false;
};

}  // namespace kk
