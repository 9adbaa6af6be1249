// Tweens that turn an object, or move it along something other than a straight line.
#include "engine/path/polyline.h"
#include "engine/tween/playback.h"

namespace kk::tween {
namespace {

enum class Space { World, Local };

// Works on each axis by itself: from 350 to 10 is a turn of 20, not -340.
Vec3 ShortestTurn(Vec3 from, Vec3 to) {
  return {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
}

// Every rotation has two sets of Euler angles.
Vec3 EulerNearest(Quat rotation, Vec3 goal) {
  // If this gives (0, 180, 180) for a goal of (180, 0, 0), each axis seems half a turn off. The
  // other set is (180, 360, 360), which is no turn at all. On a tie the usual set stays.
  const Vec3 usual = ToEuler(rotation);
  const Vec3 other(180 - usual.x, usual.y + 180, usual.z + 180);
  return SqrLength(ShortestTurn(other, goal)) < SqrLength(ShortestTurn(usual, goal)) ? other
                                                                                     : usual;
}

Tween RotateIn(Space space, Ref<Object> object, Vec3 degrees, float seconds, Turn turn) {
  // The plan runs at the first update, so a Relative set after this call still counts.
  return Start(object, seconds, [=](const Playback& playback) -> Step {
    const Quat start = space == Space::World ? object->Rotation() : object->LocalRotation();
    const bool shortest = turn == Turn::Shortest && !playback.relative;
    const Vec3 from = shortest ? EulerNearest(start, degrees) : ToEuler(start);
    // From 90 to 450, a whole turn is 360 and the shortest is 0.
    Vec3 by = shortest ? ShortestTurn(from, degrees) : degrees - from;
    if (playback.relative) by = degrees;

    return [=, &playback](float progress) {
      // Blends angles, not quaternions, since a quaternion cannot tell a full turn from none.
      const Quat rotation = FromEuler(from + by * playback.Eased(progress));
      space == Space::World ? object->SetRotation(rotation) : object->SetLocalRotation(rotation);
    };
  });
}

Tween PathIn(Space space, Ref<Object> object, std::vector<Vec3> waypoints, float seconds,
             int resolution) {
  return Start(object, seconds, [=](const Playback& playback) -> Step {
    const Vec3 start = space == Space::World ? object->Position() : object->LocalPosition();
    std::vector<Vec3> anchors{start};
    for (const Vec3& waypoint : waypoints) {
      // Relative waypoints all count from the start, not from one another: from x = 1, offsets 1
      // and 2 lead to 2 and 3.
      const Vec3 anchor = playback.relative ? start + waypoint : waypoint;
      // Leaves out a waypoint that repeats the anchor before it, such as a first one at the start,
      // so that the curve has no piece without length.
      if (!Approximately(anchor, anchors.back())) anchors.push_back(anchor);
    }

    // The curve is built once and kept in the step; later updates only look up a point on it.
    return [=, &playback, line = Polyline::CatmullRom(anchors, resolution)](float progress) {
      const Vec3 point = line.PointAt(playback.Eased(progress));
      space == Space::World ? object->SetPosition(point) : object->SetLocalPosition(point);
    };
  });
}

}  // namespace

Tween Rotate(Ref<Object> object, Vec3 degrees, float seconds, Turn turn) {
  return RotateIn(Space::World, object, degrees, seconds, turn);
}

Tween LocalRotate(Ref<Object> object, Vec3 degrees, float seconds, Turn turn) {
  return RotateIn(Space::Local, object, degrees, seconds, turn);
}

// This turns x and y to 0 as well, unless the tween is Relative.
Tween RotateZ(Ref<Object> object, float degrees, float seconds, Turn turn) {
  return Rotate(object, {0, 0, degrees}, seconds, turn);
}

Tween LocalRotateZ(Ref<Object> object, float degrees, float seconds, Turn turn) {
  return LocalRotate(object, {0, 0, degrees}, seconds, turn);
}

Tween Path(Ref<Object> object, std::vector<Vec3> waypoints, float seconds, int resolution) {
  return PathIn(Space::World, object, std::move(waypoints), seconds, resolution);
}

Tween LocalPath(Ref<Object> object, std::vector<Vec3> waypoints, float seconds, int resolution) {
  return PathIn(Space::Local, object, std::move(waypoints), seconds, resolution);
}

Tween BlendLocalMove(Ref<Object> object, Vec3 by, float seconds) {
  // Remembers the offset already applied and moves by the difference: going from offset 2 to 3
  // adds 1. Rewinding shows offset 0, which takes out just this tween's share.
  return Value(object, Vec3(0), by, seconds, [object, added = Vec3(0)](Vec3 offset) mutable {
    object->SetLocalPosition(object->LocalPosition() + offset - std::exchange(added, offset));
  });
}

Tween Jump(Ref<Object> object, Vec3 to, float height, int jumps, float seconds) {
  const Plan plan = [=](const Playback& playback) -> Step {
    const Vec3 from = object->Position();
    const Vec3 end = playback.relative ? from + to : to;
    return [=, &playback](float progress) {
      const float t = playback.Eased(progress);
      // Runs from 0 to 1 in each jump. With two jumps, t = 0.25 gives 0.5, the top, where 4 * 0.5
      // * 0.5 is the full height; at t = 1 it wraps to 0, on the line. A count below 1 is one
      // jump.
      const float arc = Repeat(t * static_cast<float>(std::max(jumps, 1)), 1);
      object->SetPosition(LerpUnclamped(from, end, t) + Vec3(0, 4 * height * arc * (1 - arc), 0));
    };
  };
  // Linear gives the jumps equal times; a later Ease call replaces it.
  return Start(object, seconds, plan).Ease(Ease::Linear);
}

}  // namespace kk::tween
