// What the levels of the Tarrow family stand on.
#pragma once

#include "core/level_base.h"
#include "engine/base/curve.h"
#include "engine/physics2d/queries.h"
#include "engine/render/camera.h"

namespace kk::Tarrow::Game {

// Fits the camera and its two walls to the screen, and turns the pointer into three events. None
// is raised during a pause or once the level is ending. An override, as a rule, calls the base
// version first. A level times its own steps as tasks (StartTask), in real time: they go on
// through a pause and end with the level.
class TarrowLevelBase : public LevelBase {
 public:
  Ref<Camera> cam;
  LayerMask layerMask;           // the pick layer, "Tarrow"
  Ref<Object> gobTouchSelected;  // what is held
  Vec3 lastMovePost;             // in the world: the press, and then wherever a drag has got to
  Vec3 currentMovePost;          // in the world: the latest move or release
  float beganTimeMove = 0, currentTimeMove = 0, endTimeMove = 0;  // scaled seconds
  bool isWinLevel = false;                                        // for the level's own use
  Curve cameraCurve;  // the camera's size by its aspect; without keys, the camera keeps its `fit`

  virtual void RemoveSelected() { gobTouchSelected = {}; }

  // The T on what is held; missing when nothing is held, or something else.
  template <class T>
  Ref<T> Selected() const {
    return gobTouchSelected ? gobTouchSelected->Get<T>() : Ref<T>();
  }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  // `vPos` is in screen pixels. Moves and releases come with nothing selected too.
  virtual void BeganEvent(Vec2 vPos);
  virtual void MoveEvent(Vec2 vPos);
  virtual void UpEvent(Vec2 vPos);

  Vec3 WorldPoint(Vec2 vPos) const;  // on the camera's near plane
  // The colliders of the pick layer under the pointer: the lowest z first, then the top-most.
  std::vector<RaycastHit2D> PickAll(Vec2 vPos) const;

  // The seconds from one game time to another, to divide a way by: an interval of nothing, as
  // when a release comes in the frame of the last move, counts as one frame.
  static float Interval(float from, float to);

  // For a MoveEvent, after the base's. Both bring `lastMovePost` up to `currentMovePost`.
  Vec3 TakeMove();      // returns the way between the two
  void DragSelected();  // moves what is held by it; does nothing when nothing is

  // Brings a piece that was let go past an edge, or under the buttons or the banner, back into
  // reach: within these margins of the view, in world units.
  void KeepInView(Ref<Object> piece, float edge, float top, float bottom) const;
};

// A carried piece of an assembly turns to its angles, in degrees, and then trembles in the hand
// until its tweens are killed.
void TurnAndTremble(Ref<Object> piece, Vec3 degrees, float seconds);

// An item that its level drives.
class ItemSelectedBase : public Component {
 public:
  virtual void OnTouch() {}
  virtual void OnMove(Vec3 /*distance*/) {}  // in world units
  virtual void OnOut() {}
};

// How a piece finds its level. Throws when the object "Stage" has no such component.
template <class Level>
Ref<Level> StageLevel() {
  return &*FindObject("/Stage")->Get<Level>();
}

namespace Level3 {

// Sizes the main camera when it starts, as a level does.
class TarrowCamera : public Component {
 public:
  Curve cameraCurve;

 protected:
  void OnStart() override;
};

}  // namespace Level3
}  // namespace kk::Tarrow::Game
