/*
 * A press stores the object's depth and its offset from the pointer, and each drag event places
 * the object at that offset from the pointer's new world point. isDragging_ ties the handlers
 * together, so a refused press leads to no movement and no end event.
 */
#include "utilities/draggable_object.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "utilities/gizmos.h"

namespace kk {

KK_CLASS(DraggableObject, Component, OnStartDrag, OnEndDrag, isClampPosition,
         isClampRelativeToViewport, areaClampPosition);

void DraggableObject::OnPointerDown() {
  if (isPreventDrag.Value() || isDragging_) return;
  // The depth has to be set before the offset, because PointerAtDepth reads it.
  mZCoord = Camera::Main()->DepthOf(object()->Position());
  mOffset = object()->Position() - PointerAtDepth();
  isDragging_ = true;
  OnStartDrag();
}

void DraggableObject::OnPointerDrag() {
  if (!isDragging_ || Time::Scale() <= 0) return;
  const Vec3 position = PointerAtDepth() + mOffset;
  object()->SetPosition(isClampPosition ? RectExtension::Clamp(ClampArea(), position) : position);
}

void DraggableObject::OnPointerUp() {
  // The flag is cleared before the event, so a handler that sets isPreventDrag doesn't announce
  // the end twice.
  if (std::exchange(isDragging_, false)) OnEndDrag();
}

void DraggableObject::OnDrawGuides() {
  if (isClampPosition) GizmoUtility::DrawRect(ClampArea(), colors::kGreen);
}

Vec3 DraggableObject::PointerAtDepth() const {
  return Camera::Main()->ScreenToWorld(Vec3(input::PointerPosition(), mZCoord));
}

Rect DraggableObject::ClampArea() const {
  if (!isClampRelativeToViewport) return areaClampPosition;
  const Ref<Camera> camera = Camera::Main();
  // Worked out anew at each call, so the area follows a moving camera.
  return Rect::FromCorners(camera->ViewportToWorld(areaClampPosition.Min()),
                           camera->ViewportToWorld(areaClampPosition.Max()));
}

}  // namespace kk
