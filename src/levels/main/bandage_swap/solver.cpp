#include "playtest/solver.h"
#include "levels/main/bandage_swap/bandage_swap.h"

namespace kk {
namespace {

using Kelmar::Level70;
using Kelmar::ModifiedMeshFoldDraggable;

// Where a sheet's turned-over end lies, and a spot some way off along its pull.
Vec2 Flap(const ModifiedMeshFoldDraggable& fold) {
  return fold.meshFold->dragPointTransform->Position2D();
}
Vec2 Along(const ModifiedMeshFoldDraggable& fold, float distance) {
  return Flap(fold) + Direction(fold.mainDragableAngle) * distance;  // The sheets lie unturned.
}

// Peel the old bandage; peel the new one off its backing; carry it onto the knee; smooth its end
// down onto the knee.
void Solve(Hand& hand) {
  const auto level = See<Level70>();
  const auto& old = *level->_oldBandageMeshFoldDraggable;
  const auto& peel = *level->_newBandageMeshFoldDraggable;
  const auto carry = level->_newBandageDraggableObject;

  if (!old.IsDetached()) {
    hand.Drag(Flap(old), Along(old, 4));
    hand.Wait(0.3f);
  } else if (!carry->isPreventDrag.Value()) {
    hand.DragOnto(carry, level->_newBandageTargetPointTransform);
    hand.Wait(0.2f);
  } else if (peel.IsPreventDrag.Value()) {
    hand.Wait(0.2f);  // It is still rising.
  } else if (!peel.HasReachedLimit()) {
    hand.Drag(Flap(peel), Along(peel, 4));
    hand.Wait(0.2f);
  } else {
    const Vec2 pin = peel.meshFold->pinPointTransform->Position2D();
    hand.Drag(Flap(peel) - Vec2(0.1f, 0), pin + Vec2(0.3f, 0));
    hand.Wait(0.2f);
  }
}

}  // namespace

KK_SOLVER("Level70", Solve);

}  // namespace kk
