/*
 * Drags an object with the pointer. A press stores the offset between the two, each update places
 * the object at pointer plus offset after the constraints, and a release ends it. Positions are
 * worked out afresh each frame, so a snapped or clamped object catches up once the pointer allows
 * it.
 */
#include "toolkit/drag_object.h"

#include "engine/render/camera.h"
#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(DragObject2D, Component, onDragStart, onDragStop, zeroOnDragStart, restrictX, restrictY,
         restrictWithinRect, rect, centerSnapDistance, OnDragStart, OnDrag, OnDragStop);

void DragObject2D::OnPointerDown() {
  if (Enabled()) OnDragStart();
}

void DragObject2D::OnPointerUp() {
  if (Enabled()) OnDragStop();
}

void DragObject2D::OnDragStart() {
  const Vec3 pointer = PointerWorldPosition();
  // Must precede the offset, which then comes out as zero.
  if (zeroOnDragStart) object()->SetPosition(pointer);
  centerSnapDistanceSqr = centerSnapDistance * centerSnapDistance;
  offset = object()->Position() - pointer;
  dragging = true;
  onDragStart();
}

void DragObject2D::OnDragStop() {
  dragging = false;
  onDragStop();
}

void DragObject2D::OnUpdate() {
  if (!dragging) return;

  const Vec3 from = object()->Position(), to = Constrained(PointerWorldPosition() + offset);
  object()->SetPosition(to);
  // Called after the move, so overrides that measure the object's position see the new one.
  OnDrag(to - from);
}

// The order sets the priority: a restricted axis keeps its coordinate even outside the rect, and
// the snap overrides both. Snapping needs a parent. With a distance of 0.5, an object 0.4 away
// snaps, since 0.16 is below 0.25.
Vec3 DragObject2D::Constrained(Vec3 position) const {
  if (restrictWithinRect) position = Vec3(rect.Clamp(Vec2(position)), position.z);
  if (restrictX) position.x = object()->Position().x;
  if (restrictY) position.y = object()->Position().y;
  if (centerSnapDistance <= 0) return position;

  const Vec3 center = object()->Parent()->Position();
  return SqrLength(position - center) < centerSnapDistanceSqr ? center : position;
}

void DragObject2D::OnDrawGuides() {
  if (!restrictWithinRect) return;
  guides::SetColor(colors::kRed);
  guides::WireBox(Vec3(rect.Center(), 0), Vec3(rect.Size(), 0));
}

}  // namespace kk
