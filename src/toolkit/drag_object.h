#pragma once

#include "engine/pointer/pointer.h"
#include "engine/render/guides.h"

namespace kk {

// Follows the pointer from a press on its collider to the release. Disabling it does not end a
// drag: the object only stops following, and the release goes unheard.
class DragObject2D : public Component, public PointerListener, public GuideDrawer {
 public:
  Event<> onDragStart, onDragStop;
  bool zeroOnDragStart = false;               // jumps under the pointer, at z = 0
  bool restrictX = false, restrictY = false;  // keeps that coordinate
  bool restrictWithinRect = false;
  Rect rect;                     // in the world
  float centerSnapDistance = 0;  // Nearer than this to its parent, it sits on the parent.

  bool IsDragging() const { return dragging; }

  virtual void OnDragStart();
  virtual void OnDrag(Vec3 /*direction*/) {}  // with this frame's movement
  virtual void OnDragStop();

 protected:
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnUpdate() override;
  void OnDrawGuides() override;

  float centerSnapDistanceSqr = 0;
  Vec3 offset;  // from the pointer to the object
  bool dragging = false;

 private:
  Vec3 Constrained(Vec3 position) const;
};

}  // namespace kk
