/*
 * Watches draggable boxes and ends the level once they are upright and at rest. Physics steps
 * raise a flag; an update with no box held uses it up, compares each body with its stored pose and
 * stores the new one. Those poses are indexed like box, so that list must keep its size and order
 * after the start.
 */
#include "levels/plinkora/box_stack/box_stack.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/describe.h"

namespace kk::Plinkora::Levels {

KK_CLASS(LvBoxUp, LevelBase, box, satifyRotation, satifyRotationVariance, delayEndGame,
         deltaChangePositionAllow, deltaChangeRotationAllow);

void LvBoxUp::OnStart() {
  LevelBase::OnStart();
  _boxTransforms.clear();
  _prevRotation.clear();
  _prevPosition.clear();
  for (const Ref<DraggableRigidbody2D> each : box) {
    _boxTransforms.push_back(each->object());
    _prevPosition.push_back(each->Rb()->Position());
    _prevRotation.push_back(each->Rb()->Rotation());
  }
  _isEndGame = false;
  _isStepped = false;
}

void LvBoxUp::OnUpdate() {
  LevelBase::OnUpdate();
  if (_isEndGame) return;
  if (std::ranges::any_of(box, [](Ref<DraggableRigidbody2D> each) { return each->IsDragging(); }))
    return;
  // The flag is kept while a box is held, so the first sample after a release measures from before
  // the pick-up, and a box carried elsewhere fails it.
  if (!std::exchange(_isStepped, false)) return;

  float turn = 0, tilt = 0, movement = 0;
  for (size_t i = 0; i < box.size(); ++i) {
    const Ref<Rigidbody2D> body = box[i]->Rb();
    const float rotation = body->Rotation();
    const Vec2 position = body->Position();
    turn += std::abs(DeltaAngle(_prevRotation[i], rotation));
    tilt += std::abs(DeltaAngle(satifyRotation, rotation));
    movement += SqrLength(position - _prevPosition[i]);
    _prevPosition[i] = position;
    _prevRotation[i] = rotation;
  }
  // With the default 0.1, moves of 0.06 and 0.07 pass (0.0085 < 0.01), but 0.07 and 0.08 do not
  // (0.0113).
  if (tilt < satifyRotationVariance &&
      movement < deltaChangePositionAllow * deltaChangePositionAllow &&
      turn < deltaChangeRotationAllow)
    Win();
}

void LvBoxUp::Win() {
  _isEndGame = true;
  for (const Ref<DraggableRigidbody2D> each : box) each->isPreventDrag.AddModifier(this);
  EndGameAfter(this, delayEndGame);
}

}  // namespace kk::Plinkora::Levels
