// One finger, with a person's limits. Each call runs the game for as long as the gesture takes.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "engine/scene/object.h"

namespace kk::playtest {

// Something to aim at. An object is followed as it moves; it may be in the world or on a canvas.
class Spot {
 public:
  Spot(Vec2 world) : Spot(Vec3(world, 0)) {}
  Spot(float x, float y) : Spot(Vec2(x, y)) {}
  Spot(Vec3 world);
  template <class T>
  Spot(Ref<T> thing) : Spot(Follow(ObjectOf(thing))) {}

  static Spot OnScreen(Vec2 pixels);
  // A world point that is worked out afresh in every frame.
  static Spot Moving(std::function<Vec2()> world);

  Vec2 Pixels() const { return locate_(); }

  template <class T>
  static Ref<const Object> ObjectOf(Ref<T> thing) {
    if constexpr (std::derived_from<T, Component>) {
      return thing->object();
    } else {
      return thing;
    }
  }

 private:
  Spot() = default;
  static Spot Follow(Ref<const Object> object);

  std::function<Vec2()> locate_;
};

// An object, or the object of a component.
struct Thing {
  template <class T>
  Thing(Ref<T> thing) : object(Spot::ObjectOf(thing)) {}

  Ref<const Object> object;
};

class Hand {
 public:
  // Speeds are in screen widths a second.
  static constexpr float kTopSpeed = 4;
  static constexpr float kEasySpeed = 1.5f;
  static constexpr float kTapsPerSecond = 6;
  static constexpr float kAimError = 0.01f;  // of the width, at most; drawn anew for each press
  static constexpr float kFrame = 1.f / 60;

  // `step` runs one frame of the game.
  Hand(uint64_t seed, std::function<void()> step) : random_(seed), step_(std::move(step)) {}

  // --- Strokes ---

  void Press(Spot spot);
  // Presses a part of the thing that nothing covers. False, after a short wait, when none shows.
  bool Grab(Thing thing);
  void MoveTo(Spot spot, float speed = kEasySpeed);
  void MoveBy(Vec2 worldOffset, float speed = kEasySpeed);
  void Trace(const std::vector<Vec2>& worldPoints, float speed = kEasySpeed);
  // One frame's worth of MoveTo, for steering by eye.
  void Steer(Spot spot, float speed = kTopSpeed);
  // Moves until the held thing, not the finger, is at the target; or it has stopped following.
  void Carry(Spot held, Spot target, float speed = kEasySpeed);
  void Release();

  // --- Whole gestures ---

  void TapAt(Spot spot);
  bool Tap(Thing thing);  // as Grab
  void Hold(Spot spot, float seconds);
  void Drag(Spot from, Spot to, float speed = kEasySpeed);
  bool DragOnto(Thing piece, Spot target, float speed = kEasySpeed);  // Grab, Carry, Release
  // Lets go while still moving.
  void Flick(Spot from, Vec2 worldOffset, float speed = kTopSpeed);
  // To and fro over a world area, in rows that far apart.
  void Rub(Rect area, float rowGap, float speed = 2 * kEasySpeed);

  void Wait(float seconds);
  bool WaitUntil(const std::function<bool()>& condition, float timeout = 10);

  // --- What a player knows ---

  // A place where a press would reach the thing, allowing for the aim's error if it can.
  static std::optional<Vec2> FreePixel(Thing thing);
  bool IsDown() const { return down_; }
  Vec2 Position() const;  // where it means to be, in the world
  // For trying one thing and another. It is not the game's generator.
  Generator& Chance() { return random_; }

 private:
  void Frame();
  Vec2 DrawError();
  bool StepToward(Vec2 pixels, float speed);

  Generator random_;
  std::function<void()> step_;
  Vec2 aim_{540, 600}, error_{0};  // Screen pixels; the finger is at their sum
  bool down_ = false;
  int framesSincePress_ = 1000;
};

}  // namespace kk::playtest
