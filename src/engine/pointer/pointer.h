// Presses on 2D and 3D colliders, as the main camera sees them.
//
// A press goes to the top-most collider under it that has a listener: on its own object, or else on
// its body's. That object then gets the drags and the release wherever they happen, even if the
// listener is disabled or the collider is switched off meanwhile. Colliders without a listener, and
// those on the layer "IgnorePointer", let a press through.
#pragma once

#include "engine/scene/object.h"

namespace kk {

// Implement it in a component. input::PointerPosition() says where the pointer is.
class PointerListener {
 public:
  virtual void OnPointerDown() {}
  virtual void OnPointerDrag() {}   // in every later frame while it is held, moving or not
  virtual void OnPointerClick() {}  // released over the same object; just before OnPointerUp
  virtual void OnPointerUp() {}

 protected:
  PointerListener();
  ~PointerListener() = default;
};

// Lets a scene bind handlers to the pointer. With none bound it shields what lies below it.
class Pointer : public Component, public PointerListener {
 public:
  Event<> press, drag, release, click;

 private:
  void OnPointerDown() override { press(); }
  void OnPointerDrag() override { drag(); }
  void OnPointerClick() override { click(); }
  void OnPointerUp() override { release(); }
};

namespace pointer {

// The object that a press at this point, in Screen pixels, would reach; missing when none. It does
// not know what the interface would take first.
Ref<Object> Pick(Vec2 screenPoint);

}  // namespace pointer
}  // namespace kk
