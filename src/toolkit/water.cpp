/*
 * Pours liquid from one vessel into another by way of a falling stream. Pour moves the vessel into
 * place and sets isPouring; its updates then tilt it until the surface reaches the spout, where a
 * stream is made. The stream draws from the source at its tail and feeds the target at its head,
 * holding what is in flight in between. StopPour lets go of the stream, which falls on, delivers
 * what it still holds and destroys itself.
 */
#include "toolkit/water.h"

#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/physics2d/queries.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "toolkit/hierarchy.h"
#include "toolkit/level_ending.h"
#include "toolkit/random_picks.h"

namespace kk {
namespace {

using QxExtensionMethods::GetRandomElement;
using QxExtensionMethods::GetRotationZ;

constexpr float kTravelSeconds = 0.35f;
constexpr float kPourAngle = 170;
constexpr float kFirstRotateSpeed = 5, minRotateSpeed = 15;  // degrees a second
constexpr float kSurfaceSettleSpeed = 20;                    // the share of the gap, per second
constexpr float kBottomSearchLength = 14;
constexpr float kTailBelowSurface = 0.16f;
constexpr float fallSpeed = 9.81f;  // steady, in world units a second

std::string Litres(float amount) { return fmt::format("{:.2f} L", amount); }

// The dot product of two unit quaternions is the cosine of half the angle between them, hence the
// doubling. Its sign is dropped because a quaternion and its negative are the same rotation. With
// 90 degrees to go and a limit of 15, the result lies a sixth of the way along.
Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  if (Approximately(from, to)) return to;
  const float degrees = 2 * Degrees(std::acos(Clamp01(std::abs(glm::dot(from, to)))));
  return degrees <= maxDegrees ? to : Slerp(from, to, maxDegrees / degrees);
}

void Fall(Ref<Object> end) { end->Translate({0, -fallSpeed * Time::Delta(), 0}); }

}  // namespace

KK_CLASS(QxWaterContainer2D, Component, onEmpty, flyOutOnEmpty, fxSplash, waterRenderer,
         txtWaterAmount, center, wallLayer, waterFlowContainer, flowSpawnOffset, water, container,
         maxWaterLevel, containerWidth, containerHeight, containerArea, waterLevel, pourLeft,
         waterFlowPrefab, openEdge, isPouring, acMerge, acContact, asrc, SetWaterAmount, StopPour,
         UpdateWaterLevel, OnWaterFlowContact, OnWaterFlowEnd, OnEmpty);

void QxWaterContainer2D::OnCreate() {
  if (!center) center = object();
  oriPos = object()->Position();
  // Overrides any value set before. The default 1.33 by 2.4 gives 3.192, so a level of 0.25 is
  // shown as 0.80 L.
  containerArea = containerWidth * containerHeight;
  containerDiagonal = std::hypot(containerWidth, containerHeight) / 2;
}

void QxWaterContainer2D::OnUpdate() {
  if (isPouring) ContinuePouring();
  UpdateWaterLevel();
}

void QxWaterContainer2D::SetWaterAmount(float amount) {
  if (IsLevelEnding()) return;

  waterLevel = Clamp01(amount / containerArea);
  // Raised by each call that leaves the level at 0, even if it was 0 before, so handlers have to
  // bear repeats.
  if (waterLevel == 0) OnEmpty();
  UpdateWaterLevel();
}

void QxWaterContainer2D::UpdateWaterLevel() {
  const bool hasWater = waterLevel > 0;
  waterRenderer->SetEnabled(hasWater);
  if (txtWaterAmount) txtWaterAmount->text = hasWater ? Litres(WaterAmount()) : "";
  // An empty vessel leaves its surface where it last was.
  if (hasWater) AdjustWaterLevel(GetRotationZ(container));
}

// Upright, a full column is as high as the vessel; on its side, as high as the vessel is wide.
void QxWaterContainer2D::AdjustWaterLevel(float z) {
  const float rotationRatio = std::abs(z) / 90;
  // The height of the lowest wall point in the space of the surface's parent, taking the centre as
  // half a vessel height up. With a height of 2.4, a wall 1.2 below the centre gives 0, and one
  // 0.7 below it gives 0.5.
  const float bottom = containerHeight / 2 - CalculateDistanceToBtmEdge();
  // At 45 degrees the default vessel counts as 1.865 high, halfway between 2.4 and 1.33, so a
  // level of 0.5 puts the surface 0.9325 above the bottom.
  const float surface = bottom + waterLevel * Lerp(containerHeight, containerWidth, rotationRatio);
  // Closes part of the gap each frame, 0.4 of it at a delta of 0.02, so the surface glides to its
  // place.
  water->SetLocalPosition(
      Lerp(Vec2(water->LocalPosition()), Vec2(0, surface), Time::Delta() * kSurfaceSettleSpeed));
}

float QxWaterContainer2D::CalculateDistanceToBtmEdge() const {
  return physics2d::Raycast(center->Position2D(), {0, -1}, kBottomSearchLength, wallLayer).distance;
}

bool QxWaterContainer2D::IsWaterReachedEdge() const {
  return water->Position().y >= openEdge->Position().y;
}

void QxWaterContainer2D::Pour(Vec3 targetPos, Ref<QxWaterContainer2D> toContainer) {
  if (waterLevel <= 0 || toContainer->waterLevel >= toContainer->maxWaterLevel) return;

  // Holds only while the surface is already at the spout; otherwise ContinuePouring replaces it in
  // its first step.
  rotateSpeed = kFirstRotateSpeed;
  // The vessel may still be on its way back from an earlier pour, and that tween would pull
  // against the new move.
  tween::Kill(object());
  tween::Move(object(), targetPos, kTravelSeconds);
  receiveContainer = toContainer;
  isPouring = true;
}

void QxWaterContainer2D::ContinuePouring() {
  const Ref<QxWaterContainer2D> receiver = receiveContainer;
  if (WaterAmount() <= 0 || !receiver || receiver->waterLevel > receiver->maxWaterLevel) {
    return StopPour();
  }
  if (!IsWaterReachedEdge()) {
    // It slows down as the surface nears the spout.
    const float gap = openEdge->Position().y - water->Position().y;
    // containerDiagonal is half the diagonal. A gap that large or larger turns at 375 degrees a
    // second, a quarter of it at 105.
    rotateSpeed = minRotateSpeed + 360 * Clamp01(gap / containerDiagonal);
    return TurnTowardPourAngle();
  }

  TurnTowardPourAngle();
  if (!currentWaterFlow) return StartFlow();
  // Counts what is still falling, so that the pour stops in time. The default vessel takes 3.192 *
  // 0.95, about 3.03; with 2.5 in it and 0.6 in flight, the pour ends.
  const float promised = currentWaterFlow->WaterAmount() + receiver->WaterAmount();
  if (promised >= receiver->containerArea * receiver->maxWaterLevel) StopPour();
}

void QxWaterContainer2D::TurnTowardPourAngle() {
  const Quat poured = RotationZ(pourLeft ? kPourAngle : -kPourAngle);
  object()->SetRotation(RotateTowards(object()->Rotation(), poured, rotateSpeed * Time::Delta()));
}

void QxWaterContainer2D::StartFlow() {
  const Vec3 position(waterFlowContainer->Position2D() + flowSpawnOffset, 0);
  currentWaterFlow = Instantiate(waterFlowPrefab, position, RotationZ(0));
  // The stream's update reads both vessels, so they have to be set before it first runs.
  currentWaterFlow->sourceContainer = this;
  currentWaterFlow->targetContainer = receiveContainer;
}

void QxWaterContainer2D::StopPour() {
  tween::Kill(object());
  // With flyOutOnEmpty, an emptied vessel keeps its place and tilt, and no tween from here gets in
  // the way of what moves it next.
  if (!flyOutOnEmpty || waterLevel > 0) {
    tween::RotateZ(object(), 0, kTravelSeconds);
    tween::Move(object(), oriPos, kTravelSeconds);
  }
  receiveContainer = {};
  isPouring = false;
  // The stream frees its tail and finishes by itself. Dropping the reference afterwards lets the
  // next pour make a new one.
  if (currentWaterFlow) currentWaterFlow->OnStopPouring();
  currentWaterFlow = {};
}

void QxWaterContainer2D::OnWaterFlowContact(Vec2 point) {
  asrc->PlayOneShot(GetRandomElement(acContact));

  // The filling sound rises from empty to full, so it starts at the present level.
  asrc->clip = GetRandomElement(acMerge);
  // A clip of 4 seconds starts at second 1 when the level is 0.25.
  if (asrc->clip) asrc->Seek(asrc->clip->length * waterLevel);
  asrc->Play();

  if (!fxSplash) return;
  fxSplash->object()->SetPosition(Vec3(point, 0));
  fxSplash->Play();
}

KK_CLASS(QxWaterFlow2D, Component, txtWaterAmount, waterFlowLine, targetContainer, sourceContainer,
         flowTail, flowHead, transferSpeed, SetWaterAmount, OnStopPouring, DrawFlow);

void QxWaterFlow2D::OnCreate() {
  SetWaterAmount(0);
  DrawFlow();
}

void QxWaterFlow2D::SetWaterAmount(float amount) {
  waterAmount = amount;
  if (txtWaterAmount) txtWaterAmount->text = Litres(amount);
}

void QxWaterFlow2D::OnUpdate() {
  MoveHead();
  MoveTail();
  if (flowTail->Position().y <= TargetSurface()) {
    // The head passes on a limited amount each frame, so some may be left when the tail lands. It
    // is handed over at once, before the stream goes.
    targetContainer->SetWaterAmount(targetContainer->WaterAmount() + waterAmount);
    SetWaterAmount(0);
    targetContainer->OnWaterFlowEnd();
    Destroy(object());
  }
  DrawFlow();
}

void QxWaterFlow2D::MoveHead() {
  // isMerging is never reset, so the contact effects run once per stream. The frame of contact
  // itself transfers nothing.
  if (!isMerging) {
    Fall(flowHead);
    isMerging = flowHead->Position().y <= TargetSurface();
    if (isMerging) targetContainer->OnWaterFlowContact(flowHead->Position2D());
    return;
  }

  // The target's surface rises as it fills, and the head has to rise with it.
  flowHead->SetPosition(Vec3(flowHead->Position().x, TargetSurface(), 0));
  if (waterAmount <= 0) return;
  const float portion = Portion(waterAmount);
  targetContainer->SetWaterAmount(targetContainer->WaterAmount() + portion);
  SetWaterAmount(waterAmount - portion);
}

void QxWaterFlow2D::MoveTail() {
  if (!isPouring) return Fall(flowTail);

  QxWaterContainer2D& source = *sourceContainer;
  // The tail starts slightly below the source's surface, in line with the spout, and follows both
  // as the vessel tilts.
  flowTail->SetPosition(
      Vec3(source.openEdge->Position().x, source.water->Position().y - kTailBelowSurface, 0));
  // The same portion enters the stream and leaves the source. At a speed of 1 and a delta of 0.02
  // that is 0.02, or the rest if less is left.
  const float portion = Portion(source.WaterAmount());
  SetWaterAmount(waterAmount + portion);
  source.SetWaterAmount(source.WaterAmount() - portion);
}

float QxWaterFlow2D::Portion(float available) const {
  return Clamp(transferSpeed * Time::Delta(), 0, available);
}

void QxWaterFlow2D::DrawFlow() {
  const Vec3 tail = flowTail->Position();
  // Taking the tail's x keeps the stream vertical while the spout moves, and the minimum keeps the
  // head from ending up above the tail.
  const Vec3 head(tail.x, std::min(flowHead->Position().y, tail.y), 0);
  flowHead->SetPosition(head);
  waterFlowLine->positions = {tail, head};
}

KK_CLASS(BottleShaderController, Component, bottleMaterial, ratio, AdjustWaterRotation);

void BottleShaderController::AdjustWaterRotation() {
  // The opposite angle cancels the tilt: at 30 degrees and a ratio of 1, the material gets -30.
  bottleMaterial->material.SetFloat("_Rotation", ratio * -object()->Angle());
}

}  // namespace kk
