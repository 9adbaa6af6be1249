#include "levels/tarrow/common/tarrow_level_base.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"

namespace kk::Tarrow::Game {
namespace {

constexpr float kPickDistance = 1000;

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
  lastMovePost = Flattened(WorldPoint(vPos));
  beganTimeMove = Time::Now();
}

void TarrowLevelBase::MoveEvent(Vec2 vPos) {
  currentMovePost = Flattened(WorldPoint(vPos));
  currentTimeMove = Time::Now();
}

void TarrowLevelBase::UpEvent(Vec2 vPos) {
  if (!gobTouchSelected) return;
  gobTouchSelected = {};
  currentMovePost = WorldPoint(vPos);
  endTimeMove = Time::Now();
}

Vec3 TarrowLevelBase::WorldPoint(Vec2 vPos) const {
  return cam->ScreenToWorld(Vec3(vPos, cam->nearClip));
}

std::vector<RaycastHit2D> TarrowLevelBase::PickAll(Vec2 vPos) const {
  return physics2d::RaycastAll(Vec2(WorldPoint(vPos)), {0, 0}, kPickDistance, layerMask);
}

float TarrowLevelBase::Interval(float from, float to) {
  return to != from ? to - from : 1.f / kFrameRate;
}

Vec3 TarrowLevelBase::TakeMove() {
  return currentMovePost - std::exchange(lastMovePost, currentMovePost);
}

void TarrowLevelBase::DragSelected() {
  if (gobTouchSelected) gobTouchSelected->Translate(TakeMove());
}

namespace Level3 {

KK_CLASS(TarrowCamera, Component, cameraCurve);

void TarrowCamera::OnStart() { SizeByAspect(*Camera::Main(), cameraCurve); }

}  // namespace Level3
}  // namespace kk::Tarrow::Game
