// Values that change over time:
//
//   tween::Scale(egg, 1.2f, 0.15f).Ease(Ease::OutBack).Loops(2, LoopType::Yoyo);
//   co_await tween::MoveX(lid, 0, 1.5f).Ease(Ease::Linear);
//
// A tween plays by itself, in scaled time and with Ease::OutQuad unless told otherwise. It takes
// its start value at its first update, after any delay. It goes on while its target is inactive
// and ends when the target is destroyed. Callbacks may kill or destroy anything.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace kk {

namespace tween {
class Playback;
}

enum class LoopType { Restart, Yoyo };

// A handle, cheap to copy and safe to keep: on an empty one, or once the tween has ended, every
// call does nothing.
class Tween {
 public:
  using Callback = std::function<void()>;
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<tween::Playback> playback) : playback_(std::move(playback)) {}

  // Settings, given before the first update.
  Tween Ease(kk::Ease ease) const;
  Tween Ease(Curve curve) const;                                    // from time 0 to its last key
  Tween Delay(float seconds) const;                                 // before the first loop only
  Tween Loops(int count, LoopType type = LoopType::Restart) const;  // each way counts as one
  Tween Relative() const;  // The value given is added to the start value.
  // Jumps to the value given at once, and goes back to the present one. Put it after Relative.
  Tween From() const;
  Tween RealTime() const;                     // ignores the time scale
  Tween OnStart(Callback callback) const;     // after the delay
  Tween OnUpdate(Callback callback) const;    // after each change
  Tween OnComplete(Callback callback) const;  // not when it is killed

  Tween Pause() const;
  Tween Play() const;
  void Rewind() const;    // back to the start value, paused
  void Restart() const;   // back to the start value, playing
  void Complete() const;  // jumps to the end and completes; an endless tween has no end
  void Kill(bool complete = false) const;

  bool IsActive() const;   // has not ended
  bool IsPlaying() const;  // active and not paused

  // A routine that awaits a tween goes on in the frame in which it completes or is killed.
  Wait operator co_await() const;

 private:
  friend class Sequence;
  std::shared_ptr<tween::Playback> Active() const;
  template <class Action>
  Tween With(Action action) const;

  std::weak_ptr<tween::Playback> playback_;
};

// Tweens and calls on one timeline. A tween is added with its settings made and before it has
// started; from then on only the sequence controls it. The sequence's own ease is Linear.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  Sequence Append(const Tween& tween) const;  // after everything so far
  Sequence Join(const Tween& tween) const;    // together with the last one appended
  Sequence Insert(float seconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Callback callback) const;
  Sequence InsertCallback(float seconds, Callback callback) const;
};

namespace tween {

// The object or component that a tween belongs to: it ends with it, and Kill finds it by it.
// Starting a tween on a missing one throws.
using Target = Ref<Entity>;

// Position in the world, and in the parent. A Vec2 leaves z alone.
Tween Move(Ref<Object> object, Vec3 to, float seconds);
Tween Move(Ref<Object> object, Vec2 to, float seconds);
Tween MoveX(Ref<Object> object, float to, float seconds);
Tween MoveY(Ref<Object> object, float to, float seconds);
Tween MoveZ(Ref<Object> object, float to, float seconds);
Tween LocalMove(Ref<Object> object, Vec3 to, float seconds);
Tween LocalMove(Ref<Object> object, Vec2 to, float seconds);
Tween LocalMoveX(Ref<Object> object, float to, float seconds);
Tween LocalMoveY(Ref<Object> object, float to, float seconds);
Tween LocalMoveZ(Ref<Object> object, float to, float seconds);
// Adds `by` bit by bit, so it blends with whatever else moves the object.
Tween BlendLocalMove(Ref<Object> object, Vec3 by, float seconds);
// To a world position, in `jumps` arcs that rise `height` above the straight line.
Tween Jump(Ref<Object> object, Vec3 to, float height, int jumps, float seconds);
// From where it is through the waypoints, on a Catmull-Rom curve with `resolution` pieces to each.
Tween Path(Ref<Object> object, std::vector<Vec3> waypoints, float seconds, int resolution = 10);
Tween LocalPath(Ref<Object> object, std::vector<Vec3> waypoints, float seconds,
                int resolution = 10);

enum class Turn {
  Shortest,
  Whole,  // the plain difference from the present angle, which is in [0, 360)
};
// To Euler angles. A Relative turn is always whole.
Tween Rotate(Ref<Object> object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(Ref<Object> object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
// To (0, 0, degrees).
Tween RotateZ(Ref<Object> object, float degrees, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotateZ(Ref<Object> object, float degrees, float seconds, Turn turn = Turn::Shortest);

// Local scale. A float is for all three axes, and a Vec2 leaves z alone.
Tween Scale(Ref<Object> object, Vec3 to, float seconds);
Tween Scale(Ref<Object> object, Vec2 to, float seconds);
Tween Scale(Ref<Object> object, float to, float seconds);
Tween ScaleX(Ref<Object> object, float to, float seconds);
Tween ScaleY(Ref<Object> object, float to, float seconds);

// Shakes and punches swing `vibrato` times a second (twice at least) around the local value, and
// end on it. The ease shapes each swing; a shake's is Linear.
struct Shake {
  int vibrato = 10;
  float randomness = 90;  // degrees by which a swing may miss the opposite of the last one
  bool fadeOut = true;
  bool harmonic = false;  // always misses to the same side, which looks rounder
};
// A float strength shakes a position in x and y, and a rotation about every axis.
Tween ShakePosition(Ref<Object> object, Vec3 strength, float seconds, Shake shake = {});
Tween ShakePosition(Ref<Object> object, float strength, float seconds, Shake shake = {});
Tween ShakeRotation(Ref<Object> object, Vec3 degrees, float seconds, Shake shake = {});
Tween ShakeRotation(Ref<Object> object, float degrees, float seconds, Shake shake = {});

struct Punch {
  int vibrato = 10;
  float elasticity = 1;  // how far it swings back past the start, from 0 to 1
};
Tween PunchPosition(Ref<Object> object, Vec3 by, float seconds, Punch punch = {});
Tween PunchRotation(Ref<Object> object, Vec3 degrees, float seconds, Punch punch = {});
Tween PunchScale(Ref<Object> object, Vec3 by, float seconds, Punch punch = {});

// Any value, from what `get` returns at the first update.
template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;
Tween Value(Target owner, Getter<float> get, float to, float seconds, Setter<float> set);
Tween Value(Target owner, Getter<Vec2> get, Vec2 to, float seconds, Setter<Vec2> set);
Tween Value(Target owner, Getter<Vec3> get, Vec3 to, float seconds, Setter<Vec3> set);
Tween Value(Target owner, Getter<kk::Color> get, kk::Color to, float seconds,
            Setter<kk::Color> set);

// Any value, from a given one.
Tween Value(Target owner, float from, float to, float seconds, Setter<float> set);
Tween Value(Target owner, Vec2 from, Vec2 to, float seconds, Setter<Vec2> set);
Tween Value(Target owner, Vec3 from, Vec3 to, float seconds, Setter<Vec3> set);
Tween Value(Target owner, kk::Color from, kk::Color to, float seconds, Setter<kk::Color> set);

// A public field of a component: tween::Field(camera, &Camera::orthographicSize, 7, 1).
template <class C, class Base, class T>
Tween Field(Ref<C> target, T Base::*field, std::type_identity_t<T> to, float seconds) {
  return Value(target, Getter<T>([=] { return (*target).*field; }), to, seconds,
               Setter<T>([=](T value) { (*target).*field = value; }));
}

// For any component with a public `color`.
template <class C>
Tween Color(Ref<C> target, kk::Color to, float seconds) {
  return Field(target, &C::color, to, seconds);
}
template <class C>
Tween Fade(Ref<C> target, float alpha, float seconds) {
  return Value(
      target, [=] { return target->color.a; }, alpha, seconds,
      [=](float value) { target->color.a = value; });
}

Tween Delay(Target owner, float seconds, Tween::Callback callback);
kk::Sequence Sequence(Target owner);

// These act on the tweens of exactly that target: an object's are its moves, turns and scales,
// and a fade belongs to the renderer. A missing target has none.
void Kill(Target target, bool complete = false);
void Complete(Target target);
bool IsTweening(Target target);

}  // namespace tween
}  // namespace kk
