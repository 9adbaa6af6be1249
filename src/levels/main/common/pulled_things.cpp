/*
 * Both handles note the gap between pointer and object on the press and keep to it during the
 * drag, so nothing jumps to the pointer. DragBone also shows its hidden objects 3 seconds after
 * the start.
 */
#include "levels/main/common/pulled_things.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(DragBone, Component, boneDrag, boneTarget, dragDirection, limitLowerY, limitUpperY, parent,
         shits, cdTime);
KK_CLASS(WormController, Component);

void DragBone::OnStart() {
  initPos = boneDrag->Position2D();
  Start(IEStart());
}

Routine DragBone::IEStart() {
  co_await Seconds(3);
  for (const auto& thing : shits) thing->SetActive(true);
}

void DragBone::OnPointerDown() { mOffset = boneDrag->Position() - PointerWorldPosition(); }

void DragBone::OnPointerDrag() {
  // Below the limit the handle stays put, and drag calls count cdTime down instead.
  if (boneDrag->Position().y >= limitLowerY) {
    // Only the part of the pull along the line counts: with direction (0, -2), a pull of (3, -4)
    // moves it 4 down.
    const Vec3 along(Normalized(dragDirection), 0);
    boneDrag->Translate(along *
                        Dot(PointerWorldPosition() + mOffset - boneDrag->Position(), along));
  } else if (!IsFinished && (cdTime -= Time::Delta()) <= 0) {
    // Set first, so that the parent gets just one body.
    IsFinished = true;
    parent->Add<Rigidbody2D>()->gravityScale = 5;
  }
}

void DragBone::OnDrawGuides() {
  guides::SetColor(colors::kRed);
  guides::Line(object()->Position(), object()->Position() + Vec3(dragDirection, 0));
}

void WormController::OnPointerDown() {
  log::Info("The worm is picked up");
  _offsetDragKinematic = Rb->Position() - Vec2(PointerWorldPosition());
}

void WormController::OnPointerDrag() {
  log::Info("The worm is dragged");
  Rb->MovePosition(Vec2(PointerWorldPosition()) + _offsetDragKinematic);
}

}  // namespace kk
