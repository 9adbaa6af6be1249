#pragma once

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace kk {

// Lets a developer fly a camera around with the keyboard and the mouse.
class SceneViewCamera3D : public Component {
 public:
  float initialSpeed = 10;      // units a second
  float increaseSpeed = 1.25f;  // gained in each second of moving
  bool isEnabled = true;
  bool allowMovement = true;   // by the keys and the wheel
  bool allowRotation = false;  // by the mouse, with no button held
  bool allowRotationOnRightClick = true;
  bool cursorVisibleByDefault = true;
  bool allowMiddleClickPanning = true;
  float middleClickPanningSpeed = 12;
  Key forwardButton = Key::W, backwardButton = Key::S, rightButton = Key::D, leftButton = Key::A;
  Key ascendButton = Key::E, descendButton = Key::Q;
  float cursorSensitivity = 0.025f;
  bool cursorToggleAllowed = false;  // between locked and hidden, and free
  Key cursorToggleButton = Key::Escape;
  float minAngle = 89, maxAngle = 271;  // A turn to a pitch between them is refused.

 private:
  void OnEnable() override;
  void OnUpdate() override;

  void Move();
  void CheckMove(Key key, Vec3& movement, Vec3 direction, bool forced = false);
  void Turn();
  void Pan();
  void UpdateCursor();

  float currentSpeed = 0;
  bool moving = false, togglePressed = false;
  Vec3 currCameraPosition;
};

}  // namespace kk
