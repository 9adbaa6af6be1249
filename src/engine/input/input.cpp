/*
 * Queues the posted input and plays it out frame by frame, so that short strokes are not lost
 * between two frames. PostMove, PostButton, PostKey and PostFocusLost append to one queue, which
 * keeps their order; Input::Run applies moves up to the next real change of a button or key and
 * leaves the rest for later frames. Mouse motion and the wheel skip the queue and are summed for
 * the next Run. The queries read what Run left behind.
 */
#include "engine/input/input.h"

#include <deque>
#include <map>

#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace kk {

KK_ENUM(Key, None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
        Escape, Space, Return, Tab, LeftShift, LeftControl, Left, Right, Up, Down, F12);

namespace input {
namespace {

constexpr float kAxisUnitsPerStep = 0.1f;  // for a pixel of motion or a notch of the wheel

struct Input : System {
  // A move of the pointer, or else a change of a button or a key.
  struct Change {
    Vec2 position;
    // Points into buttons or keys, whose elements stay in place when others are added; null for a
    // move.
    ButtonState* button = nullptr;
    bool down = false;
  };

  void Run(Phase phase) override {
    if (phase != Phase::Input) return;
    // Read before the flags are cleared, so this is about the previous frame's press.
    const bool justPressed = Pointer().pressed;
    // In the frame of a release the pointer is no longer held, but taken lasts until the next Run,
    // so the release stays hidden as well.
    if (!Pointer().held) taken = false;
    ForEachButton([](ButtonState& state) { state.pressed = state.released = false; });
    axes = std::exchange(postedAxes, {});

    const Vec2 before = position;
    // At most one button or key changes in a frame. A press, a move and a release posted together
    // take three: the press, then the move alone, because the release waits while justPressed is
    // set, then the release. A change to what a button already is, such as a repeated key press,
    // is dropped.
    for (; !changes.empty(); changes.pop_front()) {
      const Change change = changes.front();
      if (!change.button) {
        position = change.position;
      } else if (change.button->held != change.down) {
        // Even the quickest stroke is seen to drag for a frame.
        if (justPressed && position != before) break;
        *change.button = {change.down, change.down, !change.down};
        // The break skips the loop's own pop.
        changes.pop_front();
        break;
      }
    }
    // The way to where a stroke begins is not part of its drag: a finger that lands 300 pixels
    // from the last touch gives 0.
    delta = Pointer().pressed ? Vec2(0) : position - before;
  }

  ButtonState& Pointer() { return buttons[MouseButton::Left]; }

  void ForEachButton(const std::function<void(ButtonState&)>& visit) {
    for (auto& entry : buttons) visit(entry.second);
    for (auto& entry : keys) visit(entry.second);
  }

  std::deque<Change> changes;
  std::map<MouseButton, ButtonState> buttons;
  std::map<Key, ButtonState> keys;
  Vec2 position{0}, delta{0};
  Vec3 axes{0}, postedAxes{0};
  bool taken = false, multitouch = true;
};

Input& State() { return World::Get<Input>(); }

}  // namespace

bool PointerPressed() { return Button(MouseButton::Left).pressed; }
bool PointerHeld() { return Button(MouseButton::Left).held; }
bool PointerReleased() { return Button(MouseButton::Left).released; }
Vec2 PointerPosition() { return State().position; }
Vec2 PointerDelta() { return State().delta; }

std::optional<Touch> FirstTouch() {
  // Both go through Button, so a taken pointer makes no touch. The second test keeps the frame of
  // the release, when nothing is held any more.
  if (!PointerHeld() && !PointerReleased()) return std::nullopt;
  const TouchPhase phase = PointerPressed()            ? TouchPhase::Began
                           : PointerReleased()         ? TouchPhase::Ended
                           : PointerDelta() != Vec2(0) ? TouchPhase::Moved
                                                       : TouchPhase::Stationary;
  return Touch{phase, PointerPosition(), PointerDelta()};
}

ButtonState RawPointer() { return State().Pointer(); }
// Hides the left button from Button and what is built on it; RawPointer still shows it. With
// nothing held, this ends at the next Run.
void TakePointer() { State().taken = true; }

ButtonState Button(MouseButton button) {
  Input& state = State();
  return button == MouseButton::Left && state.taken ? ButtonState() : state.buttons[button];
}

ButtonState KeyState(Key key) { return key == Key::None ? ButtonState() : State().keys[key]; }

float Axis(std::string_view name) {
  if (name == "Mouse X") return State().axes.x;
  if (name == "Mouse Y") return State().axes.y;
  if (name == "Mouse ScrollWheel") return State().axes.z;
  Fail("unknown axis '{}'", name);
}

bool MultitouchEnabled() { return State().multitouch; }
void SetMultitouchEnabled(bool enabled) { State().multitouch = enabled; }

void PostMove(Vec2 position) { State().changes.push_back({position}); }

void PostButton(bool down, MouseButton button) {
  // The entry is made here if need be, so that the change has something to point to.
  State().changes.push_back({{}, &State().buttons[button], down});
}

void PostKey(Key key, bool down) { State().changes.push_back({{}, &State().keys[key], down}); }

void PostMouseMotion(Vec2 pixels, float wheelNotches) {
  // Adds up until Run takes the sum: two posts of 15 pixels make an axis of 3.
  State().postedAxes += Vec3(pixels, wheelNotches) * kAxisUnitsPerStep;
}

void PostFocusLost() {
  // Queued behind what is still waiting, so a press that has not been played yet is released after
  // it. Run drops the releases of buttons that are not held.
  State().ForEachButton([](ButtonState& state) { State().changes.push_back({{}, &state, false}); });
}

}  // namespace input
}  // namespace kk
