/*
 * Moves, turns and pans its object from the input of each frame, then updates the cursor. Panning
 * runs after moving and writes a position it keeps itself, so it overrides the keys during a drag.
 * The speed, the drag position and the state of the toggle button carry over between frames.
 */
#include "utilities/scene_view_camera.h"

#include "engine/platform/platform.h"
#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(SceneViewCamera3D, Component, initialSpeed, increaseSpeed, isEnabled, allowMovement,
         allowRotation, allowRotationOnRightClick, cursorVisibleByDefault, allowMiddleClickPanning,
         middleClickPanningSpeed, forwardButton, backwardButton, rightButton, leftButton,
         ascendButton, descendButton, cursorSensitivity, cursorToggleAllowed, cursorToggleButton,
         minAngle, maxAngle);

namespace {

constexpr float kWheelBoost = 2;
constexpr float kDegreesPerMouseUnit = 359;

// With y downward, as a pitch is.
Vec2 MouseMotion() { return {input::Axis("Mouse X"), -input::Axis("Mouse Y")}; }

}  // namespace

void SceneViewCamera3D::OnEnable() {
  if (cursorToggleAllowed && isEnabled) platform::SetCursor({.locked = true, .visible = false});
}

void SceneViewCamera3D::OnUpdate() {
  if (!isEnabled) return;
  if (allowMovement) Move();
  if (allowRotation) Turn();
  if (allowRotationOnRightClick && input::Button(MouseButton::Right).held) Turn();
  if (allowMiddleClickPanning) Pan();
  UpdateCursor();
}

void SceneViewCamera3D::Move() {
  // Clears the flag for `CheckMove` to set again, while remembering whether the last frame moved.
  const bool wasMoving = std::exchange(moving, false);
  const Object& camera = *object();
  Vec3 movement(0);
  CheckMove(forwardButton, movement, camera.Forward());
  CheckMove(backwardButton, movement, -camera.Forward());
  CheckMove(rightButton, movement, camera.Right());
  CheckMove(leftButton, movement, -camera.Right());
  CheckMove(ascendButton, movement, camera.Up());
  CheckMove(descendButton, movement, -camera.Up());
  const float wheel = input::Axis("Mouse ScrollWheel");
  // The wheel has no key, so it is forced through whenever it turns, and counts double a key's
  // direction.
  CheckMove(Key::None, movement, camera.Forward() * (kWheelBoost * Sign(wheel)), wheel != 0);
  if (!moving) return;

  // A run starts at `initialSpeed` and gains speed until a frame without input: with the defaults,
  // 10 grows to 12.5 after two seconds. Opposite keys cancel the movement but keep the run going.
  currentSpeed = wasMoving ? currentSpeed + increaseSpeed * Time::Delta() : initialSpeed;
  object()->Translate(movement * (currentSpeed * Time::Delta()));
}

void SceneViewCamera3D::CheckMove(Key key, Vec3& movement, Vec3 direction, bool forced) {
  if (!forced && !input::KeyState(key).held) return;
  moving = true;
  movement += direction;
}

void SceneViewCamera3D::Turn() {
  const Vec2 turn = MouseMotion() * (kDegreesPerMouseUnit * cursorSensitivity);
  const Vec3 angles = ToEuler(object()->Rotation()) + Vec3(turn.y, turn.x, 0);
  // A refused pitch drops the whole turn, sideways part included. With the default limits, going
  // from 88 to 90 is refused, while -1 passes because it is below `minAngle`.
  if (angles.x < minAngle || angles.x > maxAngle) object()->SetRotation(FromEuler(angles));
}

void SceneViewCamera3D::Pan() {
  const ButtonState button = input::Button(MouseButton::Middle);
  // The drag starts from where the camera is at the press; later frames add to the stored
  // position.
  if (button.pressed) currCameraPosition = object()->Position();
  if (!button.held) return;
  // Pans along the world's X and Y axes, whichever way the camera faces.
  currCameraPosition += Vec3(MouseMotion() * (middleClickPanningSpeed * cursorSensitivity), 0);
  object()->SetPosition(currCameraPosition);
}

void SceneViewCamera3D::UpdateCursor() {
  const platform::Cursor cursor = platform::CurrentCursor();
  const bool toggleHeld = cursorToggleAllowed && input::KeyState(cursorToggleButton).held;
  // Acts only in the frame the button goes down; otherwise holding it would flip the cursor every
  // frame.
  if (toggleHeld && !togglePressed) {
    platform::SetCursor({.locked = !cursor.locked, .visible = !cursor.visible});
  } else if (!cursorToggleAllowed && !cursorVisibleByDefault && cursor.visible) {
    platform::SetCursor({.locked = cursor.locked, .visible = false});
  }
  togglePressed = toggleHeld;
}

}  // namespace kk
