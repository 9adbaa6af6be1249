/*
 * Runs a nozzle that draws bits off the floor, the hose that trails behind it, and the end of the
 * level. The nozzle's trigger zones hand colliders to the bits, and each bit then moves itself
 * through its states, the last two inside the Suck coroutine. A bit that catches registers with
 * the nozzle, which draws in no others until it is released. Every bit that goes in calls back to
 * the level, which sends a bulge along the hose and ends the game after the last.
 * Level0019::OnStart has to set up the nozzle and the bits first, as a bit reaches the nozzle
 * through the reference given there.
 */
#include "levels/plinkora/vacuum/vacuum.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "engine/scene/time.h"
#include "utilities/geometry.h"
#include "utilities/object_pool.h"

namespace kk::Plinkora::Levels::Lv19 {

KK_CLASS(Vacuum, Component, Draggable, maxVibrateDistance, vibrateAmpOverDistance, suckDistance,
         loopVibrateHaptic, audioSourceVacuum, audioSourceStuck, sfxStuckRandomPitchRange,
         audioStuck, zoneTriggerSuck, zoneTriggerVibrate, offsetPositionYVacuumTipCenter,
         vacuumTipWidth, rotateAnchor);
KK_CLASS(Trash, Component, trashCollider, animVibrate, easeSuckPosition, easeSuckScale, speedSucked,
         durationEndSucked, stuckDuration, progressStuck, hapticOnSucked, sfxSucked, spriteRenderer,
         sprite, sizePinchInPipe);
KK_CLASS(VacuumPipe, Component, connectPointToVacuum, connectPointToTrashbin, pathCreator,
         pipeMeshCreator, distanceChangeVacuumPosToUpdateMesh, mappingLengthScaleToPointInfoXScale);
KK_CLASS(Level0019, LevelBase, vacuum, audioSource, vfxCleanSparkling, prefabPinchInPipe,
         durationPinchInPipeMove, pinchSizeCurve, path);

namespace {

Ref<Trash> TrashOf(Ref<Collider2D> collider) {
  return collider ? collider->object()->Get<Trash>() : nullptr;
}

// A quarter turn counterclockwise, (1, 0) to (0, 1), which matches the side VacuumPipe::OnStart
// stores as positive.
Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

}  // namespace

// --- The nozzle ---

Vec3 Vacuum::TipPosition() const {
  return object()->Position() + Vec3(0, offsetPositionYVacuumTipCenter, 0);
}

void Vacuum::SetUp() {
  _isUsing = false;
  _stuckedTrashes.clear();
  Draggable->OnStartDrag.Add(this, &Vacuum::OnStartDrag);
  Draggable->OnEndDrag.Add(this, &Vacuum::OnEndDrag);
  loopVibrateHaptic->SetEnabled(false);
  zoneTriggerSuck->onTriggerStay.Add(this, &Vacuum::OnSuckStay);
  zoneTriggerVibrate->onTriggerEnter.Add(this, &Vacuum::OnVibrateEnter);
  zoneTriggerVibrate->onTriggerExit.Add(this, &Vacuum::OnVibrateExit);
}

void Vacuum::OnUpdate() {
  const Vec2 away = object()->Position2D() - rotateAnchor;
  if (Length(away) <= 0) return;
  // The mouth lies along local y while atan2 measures from the x axis, hence the 90 degrees:
  // straight above the anchor gives 90 - 90 = 0, no turn.
  object()->SetAngle(Degrees(std::atan2(away.y, away.x)) - 90);
}

void Vacuum::OnStartDrag() {
  _isUsing = true;
  audioSourceVacuum->Play();
  ShowVibrateZone();
}

// A caught bit stays caught, and goes in when its time is up.
void Vacuum::OnEndDrag() {
  _isUsing = false;
  for (const Ref<Trash> trash : _stuckedTrashes) trash->object()->SetParent({});
  // With the list empty, a new drag can suck at once even while an earlier bit's stuck time still
  // runs. That bit's later ReleaseStuck then finds nothing to erase.
  _stuckedTrashes.clear();
  audioSourceVacuum->Stop();
  ShowVibrateZone();
}

void Vacuum::ShowVibrateZone() { zoneTriggerVibrate->object()->SetActive(IsCanSuck()); }

// Works on stay rather than enter, so a bit already under the mouth is taken as soon as the nozzle
// is picked up or comes free.
void Vacuum::OnSuckStay(Ref<Collider2D> other) {
  const Ref<Trash> trash = TrashOf(other);
  if (!trash || !IsCanSuck()) return;
  const Vec3 local = object()->InverseTransformPoint(trash->object()->Position());
  const float half = vacuumTipWidth / 2;
  // A bit beyond the mouth's edge is drawn to the edge: with a width of 0.4, a local x of 0.35
  // becomes 0.2.
  trash->StartSucked(Vec3(std::clamp(local.x, -half, half), offsetPositionYVacuumTipCenter, 0));
}

void Vacuum::OnVibrateEnter(Ref<Collider2D> other) {
  const Ref<Trash> trash = TrashOf(other);
  if (trash && IsCanSuck()) trash->StartVibrate();
}

void Vacuum::OnVibrateExit(Ref<Collider2D> other) {
  // Needs no IsCanSuck check, unlike entering: a bit must stop trembling even if the nozzle has
  // since been let go or blocked.
  if (const Ref<Trash> trash = TrashOf(other)) trash->EndVibrate();
}

void Vacuum::CauseStuck(Ref<Trash> trash) {
  _stuckedTrashes.push_back(trash);
  loopVibrateHaptic->SetEnabled(true);
  if (!audioStuck.empty()) {
    const auto pick = Random().Range(0, static_cast<int>(audioStuck.size()));
    PlayPitched(audioSourceStuck, audioStuck[pick], sfxStuckRandomPitchRange);
  }
  ShowVibrateZone();
}

void Vacuum::ReleaseStuck(Ref<Trash> trash) {
  std::erase(_stuckedTrashes, trash);
  // Several bits can be caught together, since those already on their way still arrive after the
  // first has blocked the mouth. The buzz stops with the last of them.
  if (_stuckedTrashes.empty()) loopVibrateHaptic->SetEnabled(false);
  ShowVibrateZone();
}

// --- A bit on the floor ---

void Trash::SetUp(Ref<Vacuum> vacuum, std::function<void(Ref<Trash>)> onSucked) {
  _vacuum = vacuum;
  _onSucked = std::move(onSucked);
  _currentState = State::Idle;
}

void Trash::StartVibrate() {
  if (_currentState != State::Idle) return;
  _currentState = State::Vibrate;
  animVibrate->SetEnabled(true);
}

void Trash::EndVibrate() {
  if (_currentState != State::Vibrate) return;
  _currentState = State::Idle;
  animVibrate->SetEnabled(false);
}

void Trash::OnUpdate() {
  if (_currentState != State::Vibrate) return;
  const float distance = Distance(object()->Position(), _vacuum->TipPosition());
  animVibrate->amplitude =
      _vacuum->vibrateAmpOverDistance.Evaluate(distance / _vacuum->maxVibrateDistance);
}

void Trash::StartSucked(Vec3 localPositionSuck) {
  // The suck zone reports a bit repeatedly, and this lets only the first report start the
  // coroutine.
  if (_currentState == State::Sucking || _currentState == State::Sucked) return;
  _localPositionSuck = localPositionSuck;
  // Switched off here because EndVibrate acts only in the Vibrate state, which the bit is about to
  // leave.
  animVibrate->SetEnabled(false);
  _currentState = State::Sucking;
  trashCollider->SetEnabled(false);
  Start(Suck());
}

void Trash::Sucked() {
  _currentState = State::Sucked;
  haptics::Play(hapticOnSucked);
  if (_onSucked) _onSucked(this);
}

// Where it is drawn to: its point of the mouth, wherever the nozzle has gone since.
Vec3 Trash::TipPoint() const {
  const Vec3 tip = _vacuum->object()->TransformPoint(_localPositionSuck);
  return {tip.x, tip.y, 0};
}

void Trash::Approach(Vec3 start, float progress) {
  const Vec3 to = start + (TipPoint() - start) * Clamp01(easeSuckPosition.Evaluate(progress));
  object()->SetPosition(Vec3(to.x, to.y, 0));
}

Routine Trash::Suck() {
  const Vec3 start = object()->Position();
  // Fixed from the distance at the start, even if the nozzle moves: 2 units at 10 a second take
  // 0.2 s. A bit already at its point gets progress 1 at once.
  const float duration = Length(TipPoint() - start) / speedSucked;
  const float began = Time::Now();
  const auto progress = [&] { return duration > 0 ? (Time::Now() - began) / duration : 1.f; };

  if (stuckDuration > 0) {
    for (float p = progress(); p < 1; p = progress()) {
      Approach(start, p);
      co_await NextFrame();
    }
    _vacuum->CauseStuck(this);
    for (const float caught = Time::Now(); Time::Now() - caught < stuckDuration;) {
      object()->SetPosition(TipPoint());
      co_await NextFrame();
    }
    // The mouth is freed before the bit shrinks away, so the nozzle can draw the next one
    // meanwhile.
    _vacuum->ReleaseStuck(this);
    Sucked();
    for (const float gone = Time::Now();;) {
      const float t = durationEndSucked > 0 ? (Time::Now() - gone) / durationEndSucked : 1.f;
      object()->SetPosition(TipPoint());
      object()->SetLocalScale(easeSuckScale.Evaluate(std::min(t, 1.f)));
      if (t >= 1) break;
      co_await NextFrame();
    }
  } else {
    // A bit that doesn't catch counts as in before it arrives: with progressStuck at 0.9 and a 0.2
    // s approach, Sucked runs at about 0.18 s. The scale curve is then read only from there to 1,
    // not from 0 as for a caught bit.
    for (float p = progress(); p < progressStuck; p = progress()) {
      Approach(start, p);
      co_await NextFrame();
    }
    Sucked();
    for (;;) {
      const float p = std::min(progress(), 1.f);
      Approach(start, p);
      object()->SetLocalScale(easeSuckScale.Evaluate(p));
      if (p >= 1) break;
      co_await NextFrame();
    }
  }
  object()->SetActive(false);
}

// --- The hose ---

void VacuumPipe::OnStart() {
  const Vec2 from = connectPointToVacuum->Position2D();
  const Vec2 along = connectPointToTrashbin->Position2D() - from;
  _prevVacuumConnectPoint = connectPointToVacuum->Position();
  _originLengthVacuumToTrashbin = Length(along);
  _pointsInfo.clear();
  // Ends that coincide give no direction. The list stays empty, and OnUpdate then leaves the hose
  // alone.
  if (_originLengthVacuumToTrashbin <= 0) return;

  const Vec2 direction = along / _originLengthVacuumToTrashbin;
  for (const Vec3 anchor : pathCreator->WorldAnchors()) {
    float off = 0, projected = 0;
    Vec2 foot;
    GeometryUtilities::ProjectFromPointToLine(Vec2(anchor), from, direction, off, projected, foot);
    const bool left = Cross(direction, Vec2(anchor) - from) >= 0;
    // Kept relative to the line between the ends: with the ends 4 apart, an anchor 1 along and 0.5
    // to the left is stored as (0.5, 0.25).
    _pointsInfo.emplace_back(left ? off : -off, projected / _originLengthVacuumToTrashbin);
  }
}

void VacuumPipe::OnUpdate() {
  const Vec3 end = connectPointToVacuum->Position();
  if (_pointsInfo.empty() ||
      Distance(end, _prevVacuumConnectPoint) < distanceChangeVacuumPosToUpdateMesh) {
    return;
  }
  const Vec2 along = connectPointToTrashbin->Position2D() - Vec2(end);
  const float length = Length(along);
  if (length <= 0) return;
  // Updated only when the hose is rebuilt, so moves below the threshold add up instead of being
  // lost.
  _prevVacuumConnectPoint = end;

  const Vec2 direction = along / length;
  const float sway =
      mappingLengthScaleToPointInfoXScale.Evaluate(length / _originLengthVacuumToTrashbin);
  std::vector<Vec3> anchors;
  for (const Vec2 info : _pointsInfo) {
    // Stretched from 4 to 6, the default curve gives a sway of 1.5, so a stored (0.5, 0.25) lands
    // 1.5 along and 0.75 to the left.
    const Vec2 point =
        Vec2(end) + direction * (length * info.y) + LeftOf(direction) * (info.x * sway);
    anchors.emplace_back(point, end.z);
  }
  pathCreator->SetWorldAnchors(anchors);
}

// --- The level ---

void Level0019::OnStart() {
  LevelBase::OnStart();
  vacuum->SetUp();
  _trashes = FindAll<Trash>();
  for (const Ref<Trash> trash : _trashes) {
    trash->SetUp(vacuum, [this](Ref<Trash> sucked) { OnTrashSucked(sucked); });
  }
}

void Level0019::OnTrashSucked(Ref<Trash> trash) {
  audioSource->PlayOneShot(trash->sfxSucked);
  std::erase(_trashes, trash);
  Start(PinchInPipe(trash->sizePinchInPipe));
  // Each bit is erased once, so the ending starts once, with the last of them.
  if (_trashes.empty()) Start(EndLevel());
}

// A bulge runs along the hose from the nozzle to the bin.
Routine Level0019::PinchInPipe(float size) {
  const auto pool = ObjectPoolDictArray::Instance();
  const Ref<Object> pinch = pool ? pool->GetGameObject(prefabPinchInPipe) : nullptr;
  if (!pinch) co_return;
  pinch->SetActive(true);
  // Angle, scale and position are all set anew, as a pooled object may have been used before.
  pinch->SetLocalAngle(Random().Range(0.f, 360.f));
  for (const float began = Time::Now();;) {
    const float progress = std::min((Time::Now() - began) / durationPinchInPipeMove, 1.f);
    pinch->SetPosition(path->PointAtTime(progress));
    pinch->SetLocalScale(size * pinchSizeCurve.Evaluate(progress));
    co_await NextFrame();
    // Tested after the frame has passed, so the bulge is shown at the hose's end before it goes
    // back to the pool.
    if (progress >= 1) break;
  }
  pool->ReleaseGameObject(pinch);
}

Routine Level0019::EndLevel() {
  co_await Until([this] { return !vacuum->IsUsing(); });
  if (vfxCleanSparkling) vfxCleanSparkling->Play();
  // Added after the nozzle is let go, so it can't be picked up again while the game ends.
  vacuum->Draggable->isPreventDrag.AddModifier(this);
  EndGame();
}

}  // namespace kk::Plinkora::Levels::Lv19
