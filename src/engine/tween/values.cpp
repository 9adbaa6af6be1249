// Tweens that go straight from one value to another.
#include <glm/ext/vector_float1.hpp>

#include "engine/tween/playback.h"

namespace kk::tween {
namespace {

template <class T>
Tween Straight(Target owner, Getter<T> get, T to, float seconds, Setter<T> set) {
  // The getter runs inside this callback, so the tween starts from whatever the value is when
  // Start's machinery calls it, not from what it was when the caller asked for the tween.
  return Start(owner, seconds, [=](const Playback& playback) -> Step {
    const T from = get();
    // A relative playback treats `to` as an offset: from 3 with a `to` of 2 it ends at 5,
    // otherwise at 2. It is worked out once here, so later changes to the value do not move the
    // end.
    const T end = playback.relative ? from + to : to;
    // `playback` is held by reference while all else is copied, so it has to outlive the returned
    // step.
    return [=, &playback](float progress) {
      // Easing may leave the range 0 to 1, and the unclamped lerp lets it overshoot: from 0 to 10,
      // a t of 1.1 sets 11. At exactly 1 the end itself is set, free of rounding error.
      const float t = playback.Eased(progress);
      set(t == 1 ? end : LerpUnclamped(from, end, t));
    };
  });
}

// One of an object's vectors.
struct Channel {
  // Both must speak of the same quantity in the same space, since Axes writes back what it has
  // read.
  Vec3 (Object::*get)() const;
  void (Object::*set)(Vec3);
};
constexpr Channel kPosition{&Object::Position, &Object::SetPosition};
constexpr Channel kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Channel kScale{&Object::LocalScale, &Object::SetLocalScale};

// Changes the axes from `first` on that `to` has, and leaves the others free for other tweens.
template <int Count>
Tween Axes(Ref<Object> object, Channel channel, glm::vec<Count, float> to, float seconds,
           int first = 0) {
  using Part = glm::vec<Count, float>;
  // Picks out `Count` components from `first` on, so `first + Count` must not exceed 3.
  const auto get = [=] {
    const Vec3 whole = (*object.*channel.get)();
    Part part;
    for (int i = 0; i < Count; ++i) part[i] = whole[first + i];
    return part;
  };
  // The whole vector is read afresh at each step and only this tween's axes are replaced. With a
  // vector saved at the start, a MoveX and a MoveY running together would undo each other.
  const auto set = [=](Part part) {
    Vec3 whole = (*object.*channel.get)();
    for (int i = 0; i < Count; ++i) whole[first + i] = part[i];
    (*object.*channel.set)(whole);
  };
  // The type is spelled out because T cannot be deduced from lambdas.
  return Straight<Part>(object, get, to, seconds, set);
}

enum Axis { kX, kY, kZ };

// The axis doubles as the index of the first component: kY is 1, so the single part goes to and
// from `whole[1]`.
Tween OneAxis(Ref<Object> object, Channel channel, Axis axis, float to, float seconds) {
  return Axes(object, channel, glm::vec1(to), seconds, axis);
}

}  // namespace

Tween Move(Ref<Object> object, Vec3 to, float seconds) {
  return Axes(object, kPosition, to, seconds);
}
// Two components from index 0, so z keeps its value.
Tween Move(Ref<Object> object, Vec2 to, float seconds) {
  return Axes(object, kPosition, to, seconds);
}
Tween MoveX(Ref<Object> object, float to, float seconds) {
  return OneAxis(object, kPosition, kX, to, seconds);
}
Tween MoveY(Ref<Object> object, float to, float seconds) {
  return OneAxis(object, kPosition, kY, to, seconds);
}
Tween MoveZ(Ref<Object> object, float to, float seconds) {
  return OneAxis(object, kPosition, kZ, to, seconds);
}

Tween LocalMove(Ref<Object> object, Vec3 to, float seconds) {
  return Axes(object, kLocalPosition, to, seconds);
}
Tween LocalMove(Ref<Object> object, Vec2 to, float seconds) {
  return Axes(object, kLocalPosition, to, seconds);
}
Tween LocalMoveX(Ref<Object> object, float to, float seconds) {
  return OneAxis(object, kLocalPosition, kX, to, seconds);
}
Tween LocalMoveY(Ref<Object> object, float to, float seconds) {
  return OneAxis(object, kLocalPosition, kY, to, seconds);
}
Tween LocalMoveZ(Ref<Object> object, float to, float seconds) {
  return OneAxis(object, kLocalPosition, kZ, to, seconds);
}

Tween Scale(Ref<Object> object, Vec3 to, float seconds) {
  return Axes(object, kScale, to, seconds);
}
Tween Scale(Ref<Object> object, Vec2 to, float seconds) {
  return Axes(object, kScale, to, seconds);
}
// Sets all three axes, z included, unlike the Vec2 form. When relative it adds rather than
// multiplies: 0.5 on a scale of 1 ends at 1.5.
Tween Scale(Ref<Object> object, float to, float seconds) {
  return Scale(object, Vec3(to), seconds);
}
Tween ScaleX(Ref<Object> object, float to, float seconds) {
  return OneAxis(object, kScale, kX, to, seconds);
}
Tween ScaleY(Ref<Object> object, float to, float seconds) {
  return OneAxis(object, kScale, kY, to, seconds);
}

Tween Value(Target owner, Getter<float> get, float to, float seconds, Setter<float> set) {
  return Straight(owner, std::move(get), to, seconds, std::move(set));
}
Tween Value(Target owner, Getter<Vec2> get, Vec2 to, float seconds, Setter<Vec2> set) {
  return Straight(owner, std::move(get), to, seconds, std::move(set));
}
Tween Value(Target owner, Getter<Vec3> get, Vec3 to, float seconds, Setter<Vec3> set) {
  return Straight(owner, std::move(get), to, seconds, std::move(set));
}
Tween Value(Target owner, Getter<kk::Color> get, kk::Color to, float seconds,
            Setter<kk::Color> set) {
  return Straight(owner, std::move(get), to, seconds, std::move(set));
}

// The getter is a constant, so the owner's present value plays no part. A relative playback still
// adds to it: from 10 with a `to` of 5 ends at 15.
Tween Value(Target owner, float from, float to, float seconds, Setter<float> set) {
  return Straight<float>(
      owner, [from] { return from; }, to, seconds, std::move(set));
}
Tween Value(Target owner, Vec2 from, Vec2 to, float seconds, Setter<Vec2> set) {
  return Straight<Vec2>(
      owner, [from] { return from; }, to, seconds, std::move(set));
}
Tween Value(Target owner, Vec3 from, Vec3 to, float seconds, Setter<Vec3> set) {
  return Straight<Vec3>(
      owner, [from] { return from; }, to, seconds, std::move(set));
}
Tween Value(Target owner, kk::Color from, kk::Color to, float seconds, Setter<kk::Color> set) {
  return Straight<kk::Color>(
      owner, [from] { return from; }, to, seconds, std::move(set));
}

}  // namespace kk::tween
