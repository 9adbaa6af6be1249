// Tumbled boxes are picked up and set down again until every one stands upright and still.
#pragma once

#include <vector>

#include "levels/plinkora/common/contract.h"
#include "utilities/body_drag.h"

namespace kk::Plinkora::Levels {

// Won in a frame in which, summed over all the boxes, the tilt, the movement and the turn since the
// last sample are all small. Nothing is sampled while a box is held.
class LvBoxUp : public LevelBase {
 public:
  std::vector<Ref<DraggableRigidbody2D>> box;
  std::vector<Ref<Object>> _boxTransforms;
  float satifyRotation = 0;               // the upright angle, in degrees
  float satifyRotationVariance = 1;       // the greatest summed tilt from upright, in degrees
  float delayEndGame = 1;                 // seconds
  float deltaChangePositionAllow = 0.1f;  // units: the root of the summed squared movements
  float deltaChangeRotationAllow = 0.5f;  // degrees: the summed turns
  std::vector<float> _prevRotation;
  std::vector<Vec2> _prevPosition;
  bool _isEndGame = false;

 protected:
  void OnStart() override;
  void OnPhysicsStep() override { _isStepped = true; }
  void OnUpdate() override;

 private:
  void Win();

  // Bodies only move in physics steps, and a frame without one (or a paused frame) would find
  // every box at rest, even in mid-air. Such a frame is no sample.
  bool _isStepped = false;
};

}  // namespace kk::Plinkora::Levels
