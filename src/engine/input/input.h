// The pointer and the keyboard, as they stand in this frame. The mouse is the first touch.
// Positions are in Screen pixels.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace kk {

enum class MouseButton { Left, Right, Middle };

// clang-format off
enum class Key {
  None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Escape, Space, Return, Tab, LeftShift, LeftControl, Left, Right, Up, Down, F12,
};
// clang-format on

struct ButtonState {
  bool pressed = false;   // went down in this frame
  bool held = false;      // true in the frame of the press, false in that of the release
  bool released = false;  // went up in this frame
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  TouchPhase phase;
  Vec2 position, delta;
};

namespace input {

// What a level sees: a press that the interface has taken is hidden, to its release.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
std::optional<Touch> FirstTouch();
Vec2 PointerPosition();
Vec2 PointerDelta();  // since the last frame

// For the interface, which sees every press, and in Phase::Interface may take one.
ButtonState RawPointer();
void TakePointer();

ButtonState Button(MouseButton button);
ButtonState KeyState(Key key);
float Axis(std::string_view name);  // "Mouse X", "Mouse Y" or "Mouse ScrollWheel"

// Whether touches after the first count. A mouse has none.
bool MultitouchEnabled();
void SetMultitouchEnabled(bool enabled);

// What the window, a test or a solver feeds in. It shows from the next frame on. A frame takes one
// press or release at most, so that the shortest click is still seen as both.
void PostMove(Vec2 position);
void PostButton(bool down, MouseButton button = MouseButton::Left);
void PostKey(Key key, bool down);
void PostMouseMotion(Vec2 pixels, float wheelNotches);  // for the axes
void PostFocusLost();                                   // releases everything

}  // namespace input
}  // namespace kk
