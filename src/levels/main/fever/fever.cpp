/*
 * Ties the thermometer and the pad's tilt to where the pad is, frame by frame, and ends the level
 * when the pad rests on its place. OnUpdate scales the mask by distance and calls CheckEnd, which
 * stops the dragging and starts the cooling tweens; GetWell follows when the head's tween
 * completes.
 */
#include "levels/main/fever/fever.h"

#include <algorithm>
#include <cmath>

#include "engine/haptics/haptics.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk {
namespace {

constexpr float kPlacedSqr = 1e-10f;  // the centre snap puts the pad exactly on its place
constexpr float kCoolSeconds = 1;
constexpr float kJumpSeconds = 0.4f;

}  // namespace

KK_CLASS(Level4, LevelBase, onEnd, colorThermoCooled, thermoFill, pad, sick, healthy, head, neck,
         body, animThermo, padRotationMult, jumpPower, thermoMask, maxThermoMaskY, minThermoMaskY,
         dragger, maxDistanceSqr, CheckEnd);

void Level4::OnStart() {
  LevelBase::OnStart();
  const Vec2 size = dragger->rect.Size();
  // Half the rectangle's diagonal, squared: 3 by 4 units gives 2.5, stored as 6.25.
  maxDistanceSqr = std::pow(0.5f * std::sqrt(size.x * size.x + size.y * size.y), 2.f);
}

void Level4::OnUpdate() {
  LevelBase::OnUpdate();
  const Ref<Object> padObject = pad->object();
  padObject->SetLocalAngle(-padObject->LocalPosition().x * padRotationMult);

  const Ref<Object> drag = dragger->object();
  const float away = SqrLength(drag->Position() - drag->Parent()->Position());
  // An empty drag rectangle would divide nothing by nothing: then any distance is a full fever.
  const float t = maxDistanceSqr > 0 ? std::clamp(away / maxDistanceSqr, 0.f, 1.f) : (away > 0);
  // Squares are compared, so halfway out t is 0.25, and a mask between 0.55 and 1 stands at
  // 0.6625.
  thermoMask->SetLocalScale({1, minThermoMaskY + (maxThermoMaskY - minThermoMaskY) * t, 1});
  CheckEnd();
}

void Level4::CheckEnd() {
  // The pad is a child of its place, so a local position of zero means arrival.
  if (SqrLength(pad->object()->LocalPosition()) >= kPlacedSqr || isEndingGame) return;

  onEnd();
  haptics::Play(HapticType::Success);
  if (dragger->audioSource) {
    dragger->audioSource->Stop();
    dragger->audioSource->SetEnabled(false);
  }
  dragger->OnDragStop();
  dragger->SetEnabled(false);
  pad->SetEnabled(false);
  tween::Color(head, colors::kWhite, kCoolSeconds).OnComplete([this] { GetWell(); });
  tween::Color(neck, colors::kWhite, kCoolSeconds);
  tween::Color(thermoFill, colorThermoCooled, kCoolSeconds);
  EndGame();
}

void Level4::GetWell() {
  tween::Jump(body, Vec3(0), jumpPower, 1, kJumpSeconds);
  sick->SetActive(false);
  healthy->SetActive(true);
  animThermo->Play("ThermoThrow");
}

}  // namespace kk
