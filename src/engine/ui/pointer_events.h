// The pointer, for the interface. A press goes to the top-most thing that a ray caster finds, and
// from there up to the first object with a running component that listens. It works in a pause.
#pragma once

#include "engine/scene/object.h"

namespace kk {

// In Screen pixels.
struct PointerEvent {
  Vec2 position{0};
  Vec2 delta{0};  // since the last frame
  Vec2 pressPosition{0};
};

// A component inherits the interfaces that it wants, publicly.

class PressListener {
 public:
  virtual ~PressListener() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  // Wherever the pointer is by then; also when a drag of something above takes the press away.
  virtual void OnPointerUp(const PointerEvent&) {}
};

class ClickListener {
 public:
  virtual ~ClickListener() = default;
  virtual void OnPointerClick(const PointerEvent&) = 0;  // pressed and released on it
};

class DragListener {
 public:
  static constexpr float kThreshold = 14;  // pixels from the press at which a drag begins

  virtual ~DragListener() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}  // in each frame in which the pointer moves
  virtual void OnEndDrag(const PointerEvent&) {}
};

class HoverListener {
 public:
  virtual ~HoverListener() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

// Lets presses land on the graphics at and under its object, on a canvas. The nearest one above a
// graphic decides: while that is disabled, presses go through. What it catches, the level never
// sees.
class GraphicRaycaster : public Component {
 protected:
  void OnCreate() override;
};

// Sends pointer events to the 2D colliders that the main camera sees. The level sees the press too.
class Physics2DRaycaster : public Component {
 public:
  LayerMask eventMask = LayerMask::All();

 protected:
  void OnCreate() override;
};

namespace ui {

// The object whose graphic a press at this Screen point would land on; missing when the press would
// go to the level.
Ref<Object> HitTest(Vec2 point);

// Whether a press in the middle of an object's rectangle would land on it or on a child.
bool IsPressable(Ref<const Object> object);

}  // namespace ui
}  // namespace kk
