/*
 * Translates SDL events into the engine's input, the Screen's shape and the app's state.
 * ForwardEvent chooses by type and passes the event on; types and keys that it does not know are
 * dropped. Mouse events need the window's size, by which their positions are converted to the
 * Screen's.
 */
#include "engine/window/events.h"

#include <SDL.h>

#include <map>

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/screen.h"
#include "engine/window/letterbox.h"

namespace kk {
namespace {

using platform::AppState;

Rect WholeScreen() { return Rect::FromCorners({0, 0}, Screen::Size()); }

// Quitting is final.
void EnterState(AppState state) {
  // A window that is hidden or shown after the request to quit must not replace that state.
  if (platform::CurrentAppState() != AppState::Quitting) platform::SetAppState(state);
}

void ForwardKey(const SDL_KeyboardEvent& event) {
  static const std::map<SDL_Keycode, Key> kNamed = {
      {SDLK_ESCAPE, Key::Escape}, {SDLK_SPACE, Key::Space},      {SDLK_RETURN, Key::Return},
      {SDLK_TAB, Key::Tab},       {SDLK_LSHIFT, Key::LeftShift}, {SDLK_LCTRL, Key::LeftControl},
      {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},      {SDLK_UP, Key::Up},
      {SDLK_DOWN, Key::Down},     {SDLK_F12, Key::F12}};
  // SDL repeats the down event while a key is held; the first one is enough.
  if (event.repeat) return;

  const SDL_Keycode code = event.keysym.sym;
  const bool down = event.state == SDL_PRESSED;
  if (code >= SDLK_a && code <= SDLK_z) {
    // Relies on the letters being consecutive in Key, as they are in SDL: c gives Key::A + 2.
    input::PostKey(static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a), down);
  } else if (kNamed.contains(code)) {
    input::PostKey(kNamed.at(code), down);
  }
}

// Moves the pointer, which stops at the Screen's edge. Returns whether the mouse is on the Screen.
bool MovePointer(int x, int y, Vec2 windowSize) {
  const Vec2 point = SurfaceToScreen(Vec2(x, y) + 0.5f, windowSize);  // the pixel's centre
  input::PostMove(WholeScreen().Clamp(point));
  // Tests the point before clamping, since the clamped one could not tell the bars beside the
  // Screen from its edge.
  return WholeScreen().Contains(point);
}

void ForwardButton(const SDL_MouseButtonEvent& event, Vec2 windowSize) {
  static const std::map<Uint8, MouseButton> kButtons = {{SDL_BUTTON_LEFT, MouseButton::Left},
                                                        {SDL_BUTTON_RIGHT, MouseButton::Right},
                                                        {SDL_BUTTON_MIDDLE, MouseButton::Middle}};
  if (!kButtons.contains(event.button)) return;

  // The move goes first, so that the button acts where the event took place.
  const bool onScreen = MovePointer(event.x, event.y, windowSize);
  const bool down = event.state == SDL_PRESSED;
  // A press outside the Screen is dropped, but a release is passed on from anywhere, or a button
  // pressed on the Screen and let go outside would stay down.
  if (onScreen || !down) input::PostButton(down, kButtons.at(event.button));
}

void ForwardWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The new width over the new height, which counts as at least 1 to avoid dividing by zero.
      return Screen::RequestAspect(static_cast<float>(event.data1) /
                                   static_cast<float>(std::max(event.data2, 1)));
    // Losing focus alone leaves the app in its state; hiding or minimizing also sends it to the
    // background.
    case SDL_WINDOWEVENT_FOCUS_LOST: return input::PostFocusLost();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: input::PostFocusLost(); return EnterState(AppState::Background);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return EnterState(AppState::Foreground);
  }
}

}  // namespace

void ForwardEvent(const SDL_Event& event, Vec2 windowSize) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      MovePointer(event.motion.x, event.motion.y, windowSize);
      // SDL counts y downwards, so the sign is turned: 3 pixels up arrives as -3 and is posted as
      // 3. Unlike the position, this motion is not held at the Screen's edge.
      return input::PostMouseMotion(Vec2(event.motion.xrel, -event.motion.yrel), 0);
    case SDL_MOUSEWHEEL: return input::PostMouseMotion({0, 0}, event.wheel.preciseY);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return ForwardButton(event.button, windowSize);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return ForwardKey(event.key);
    case SDL_WINDOWEVENT: return ForwardWindowEvent(event.window);
    case SDL_QUIT: return EnterState(AppState::Quitting);
  }
}

}  // namespace kk
