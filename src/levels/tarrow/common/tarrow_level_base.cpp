/*
 * Fits the view when a level is created, then turns the first touch of each running frame into a
 * press, move or release. The press picks an object and notes where it happened; moves update the
 * current point, and the difference between the two points is what a level drags by. The base
 * handler therefore has to run before TakeMove or DragSelected, or they work with the previous
 * point.
 */
#include "levels/tarrow/common/tarrow_level_base.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk::Tarrow::Game {
namespace {

constexpr float kPickDistance = 1000;
constexpr float kDriftSeconds = 0.25f;
constexpr float kTrembleDegrees = 2, kTrembleShortest = 1, kTrembleLongest = 2;  // seconds

void SizeByAspect(Camera& camera, const Curve& curve) {
  if (!curve.keys.empty()) camera.orthographicSize = curve.Evaluate(camera.Aspect());
}

Vec3 Flattened(Vec3 point) { return {point.x, point.y, 0}; }

}  // namespace

KK_CLASS(TarrowLevelBase, LevelBase, cameraCurve, RemoveSelected);
KK_CLASS(ItemSelectedBase, Component);

// In place of LevelBase's step, so a Tarrow level is never LevelBase::instance.
void TarrowLevelBase::OnCreate() {
  cam = Camera::Main();
  SizeByAspect(*cam, cameraCurve);

  // orthographicSize is half the view's height, so this must follow the sizing above. With a size
  // of 10 and an aspect of 0.5 the walls stand at x = 5 and -5. They are placed about the world's
  // origin, which supposes a camera centred there.
  const float halfWidth = cam->orthographicSize * cam->Aspect();
  cam->object()->Find("WallR")->SetPosition(Vec3(halfWidth, 0, 0));
  cam->object()->Find("WallL")->SetPosition(Vec3(-halfWidth, 0, 0));
}

void TarrowLevelBase::OnStart() {
  LevelBase::OnStart();
  Time::SetTargetFrameRate(kFrameRate);
  layerMask = LayerMask::Of("Tarrow");
  isWinLevel = false;
}

void TarrowLevelBase::OnUpdate() {
  if (Time::Scale() == 0) return;
  LevelBase::OnUpdate();
  if (isEndingGame) return;

  const auto touch = input::FirstTouch();
  if (!touch) return;
  switch (touch->phase) {
    case TouchPhase::Began: return BeganEvent(touch->position);
    case TouchPhase::Moved: return MoveEvent(touch->position);
    case TouchPhase::Ended: return UpEvent(touch->position);
    case TouchPhase::Stationary: return;
  }
}

void TarrowLevelBase::BeganEvent(Vec2 vPos) {
  const auto hits = PickAll(vPos);
  if (hits.empty()) return;
  gobTouchSelected = hits.front().collider->object();
  // The z is dropped so that the differences taken later have none, and a dragged piece keeps its
  // depth. A press that hits nothing returns earlier and leaves the old point in place.
  lastMovePost = Flattened(WorldPoint(vPos));
  beganTimeMove = Time::Now();
}

void TarrowLevelBase::MoveEvent(Vec2 vPos) {
  currentMovePost = Flattened(WorldPoint(vPos));
  currentTimeMove = Time::Now();
}

void TarrowLevelBase::UpEvent(Vec2 vPos) {
  if (!gobTouchSelected) return;
  // The selection is gone once this returns, so an override that needs the held piece must fetch
  // it before calling the base.
  gobTouchSelected = {};
  currentMovePost = WorldPoint(vPos);
  endTimeMove = Time::Now();
}

Vec3 TarrowLevelBase::WorldPoint(Vec2 vPos) const {
  return cam->ScreenToWorld(Vec3(vPos, cam->nearClip));
}

std::vector<RaycastHit2D> TarrowLevelBase::PickAll(Vec2 vPos) const {
  // The direction is zero, which makes the ray a test of the single point under the pointer.
  return physics2d::RaycastAll(Vec2(WorldPoint(vPos)), {0, 0}, kPickDistance, layerMask);
}

float TarrowLevelBase::Interval(float from, float to) {
  return to != from ? to - from : 1.f / kFrameRate;
}

Vec3 TarrowLevelBase::TakeMove() {
  // exchange stores the new point and hands back the old one. From (1,2) to (4,2) this gives
  // (3,0), and a second call in the same move gives zero, so take the result once.
  return currentMovePost - std::exchange(lastMovePost, currentMovePost);
}

void TarrowLevelBase::DragSelected() {
  if (gobTouchSelected) gobTouchSelected->Translate(TakeMove());
}

void TarrowLevelBase::KeepInView(Ref<Object> piece, float edge, float top, float bottom) const {
  const float high = cam->orthographicSize, wide = high * cam->Aspect();
  const Vec3 at = piece->Position();
  // With a half width of 5 and an edge of 1, x is held within -4 and 4. The margins must leave
  // some room between them, because clamp needs its low bound not to exceed its high one.
  const Vec3 within{std::clamp(at.x, -wide + edge, wide - edge),
                    std::clamp(at.y, -high + bottom, high - top), at.z};
  if (within != at) tween::Move(piece, within, kDriftSeconds);
}

void TurnAndTremble(Ref<Object> piece, Vec3 degrees, float seconds) {
  tween::Rotate(piece, degrees, seconds).OnComplete([piece] {
    // Drawn once for each turn, so the endless loop repeats one swing at one pace. It starts when
    // the turn has finished, as both tweens work on the same rotation.
    const float swing = Random().Range(-kTrembleDegrees, kTrembleDegrees);
    const float period = Random().Range(kTrembleShortest, kTrembleLongest);
    tween::PunchRotation(piece, {0, 0, swing}, period, {.vibrato = 1, .elasticity = 1})
        .Ease(Ease::InOutQuad)
        .Loops(Tween::kForever);
  });
}

namespace Level3 {

KK_CLASS(TarrowCamera, Component, cameraCurve);

void TarrowCamera::OnStart() { SizeByAspect(*Camera::Main(), cameraCurve); }

}  // namespace Level3
}  // namespace kk::Tarrow::Game
