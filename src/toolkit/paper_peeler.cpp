#include "toolkit/paper_peeler.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(PaperPeeler2D, Component, frontMask, backRenderer, isPeeling, StartPeeling, StopPeeling);

void PaperPeeler2D::StartPeeling() {
  peelStartPos = input::PointerPosition();
  isPeeling = true;
}

void PaperPeeler2D::OnUpdate() {
  if (input::PointerReleased()) StopPeeling();
  if (!isPeeling || Approximately(peelStartPos, input::PointerPosition())) return;

  // The fold lies across the drag, and the back is the sheet mirrored in it.
  const Vec2 peelDirection = input::PointerPosition() - peelStartPos;
  const float foldAngle = AngleOf(peelDirection) + 90;
  frontMask->object()->Parent()->SetAngle(foldAngle);
  backRenderer->object()->Parent()->SetAngle(2 * foldAngle);
}

}  // namespace kk
