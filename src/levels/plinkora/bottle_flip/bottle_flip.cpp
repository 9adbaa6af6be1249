/*
 * Runs the flip levels: a grab counts a flip, a throw locks the bottle and sets its help from that
 * count, and ground contact unlocks it for another try. Poses are sampled against the last ones
 * noted, and at intervals the level tests whether its bottle, or all of them, stand upright and
 * still. Level006 samples during ground contacts, LevelFlipBottleMultiple in each update until the
 * win. From then on _isEndGame stops both the tests and the unlocking, so the final lock stays.
 */
#include "levels/plinkora/bottle_flip/bottle_flip.h"

#include <algorithm>

#include "engine/scene/describe.h"

namespace kk::Plinkora {

KK_CLASS(BottleFlipLevel, LevelBase, forwardCollisionGround, bottleColorInteractable,
         bottleColorNonInteractable, helpForceStrengthPerFlip, angularDragPerFlip,
         intervalCheckWinCondition, goalRotationWin, maxDeltaToGoalRotationAllowWin,
         maxDeltaRotationChangeAllowWin, maxDeltaPositionChangeAllowWin, delayEndGame, onLanded);
KK_CLASS(Level006, BottleFlipLevel, bottleRenderer, bottleRb, BottleDraggable, pointApplyHelpForce,
         dotsRenderer, colorDotsNotPass, colorDotsPassed, audioSource, sfxPassDots,
         forwardTriggerEventGoalZone);
KK_RECORD(LevelFlipBottleMultiple::BottleData, bottleRenderer, bottleRb, bottleDragable,
          pointApplyHelpForce);
KK_CLASS(LevelFlipBottleMultiple, BottleFlipLevel, bottles);

// The force acts at a chosen point instead of through the centre of mass, so it can turn the
// bottle as well as pull it down.
void FlippedBottle::ApplyHelpForce() const {
  bottleRb->AddForceAtPosition(_helpForce, pointApplyHelpForce->Position2D());
}

void FlippedBottle::NotePose() {
  _lastPosition = bottleRb->Position();
  _lastRotation = bottleRb->Rotation();
}

void FlippedBottle::Sample() {
  _deltaPosition = bottleRb->Position() - _lastPosition;
  // The difference is taken the short way round, so going from 359 to 1 degree counts as 2, not
  // 358.
  _deltaRotation = std::abs(DeltaAngle(bottleRb->Rotation(), _lastRotation));
  NotePose();
}

void BottleFlipLevel::Lock(FlippedBottle& bottle, Ref<BodyDrag2D> drag) {
  drag->isPreventDrag.AddModifier(this);
  bottle.bottleRenderer->color = bottleColorNonInteractable;
}

void BottleFlipLevel::Unlock(FlippedBottle& bottle, Ref<BodyDrag2D> drag) {
  drag->isPreventDrag.RemoveModifier(this);
  bottle.bottleRenderer->color = bottleColorInteractable;
}

// The count already includes the throw just made, as it rises at the grab. With the default curves
// a third flip gives 0.3 for both the downward force and the angular drag.
void BottleFlipLevel::RaiseHelp(FlippedBottle& bottle) const {
  const auto flips = static_cast<float>(bottle._countFlip);
  bottle._helpForce = Vec2(0, -1) * helpForceStrengthPerFlip.Evaluate(flips);
  bottle.bottleRb->angularDrag = angularDragPerFlip.Evaluate(flips);
}

// A true answer uses up the turn, whatever the caller then finds: with an interval of 1, a test at
// 5.0 s puts the next one after 6.0 s.
bool BottleFlipLevel::TakeTurnToCheck() {
  if (Time::Now() <= _lastTimeStartCheckWinCondition + intervalCheckWinCondition) return false;
  _lastTimeStartCheckWinCondition = Time::Now();
  return true;
}

bool BottleFlipLevel::HasLanded(const FlippedBottle& bottle) const {
  const float tilt = std::abs(DeltaAngle(bottle.bottleRb->Rotation(), goalRotationWin));
  return Length(bottle._deltaPosition) < maxDeltaPositionChangeAllowWin &&
         bottle._deltaRotation < maxDeltaRotationChangeAllowWin &&
         tilt < maxDeltaToGoalRotationAllowWin;
}

void BottleFlipLevel::Finish() {
  onLanded();
  EndGameAfter(this, delayEndGame);
}

void Level006::OnStart() {
  LevelBase::OnStart();
  forwardTriggerEventGoalZone->onTriggerEnter.Add(this, &Level006::OnEnterGoalZone);
  // Touchdown notes the pose afresh, so that the first sample on the ground does not span the
  // whole flight.
  forwardCollisionGround->onCollisionEnter.Add(this, &Level006::NotePose);
  forwardCollisionGround->onCollisionStay.Add(this, &Level006::OnGroundStay);
  BottleDraggable->OnStartDrag.Add(this, &Level006::OnGrab);
  BottleDraggable->OnEndDrag.Add(this, &Level006::OnThrow);
  bottleRenderer->color = bottleColorInteractable;
  dotsRenderer->color = colorDotsNotPass;
}

void Level006::OnPhysicsStep() {
  if (!BottleDraggable->IsDragging()) ApplyHelpForce();
}

void Level006::OnGrab() {
  _isFlyAboveGoalLine = false;
  dotsRenderer->color = colorDotsNotPass;
  ++_countFlip;
}

void Level006::OnThrow() {
  _isEndDrag = true;
  Lock(*this, BottleDraggable);
  RaiseHelp(*this);
}

void Level006::OnEnterGoalZone(Ref<Collider2D> other) {
  // The flag lets the line respond once per grab; the body test ignores anything else that enters
  // the zone.
  if (_isFlyAboveGoalLine || other->AttachedBody() != bottleRb) return;
  _isFlyAboveGoalLine = true;
  dotsRenderer->color = colorDotsPassed;
  audioSource->PlayOneShot(sfxPassDots);
}

void Level006::OnGroundStay(const Collision2D& collision) {
  if (_isEndGame) return;
  // The exchange clears the flag, so a throw brings one unlock, however long the contact lasts.
  if (std::exchange(_isEndDrag, false)) Unlock(*this, BottleDraggable);
  if (collision.body != bottleRb) return;

  // Sampled before the turn is asked for, so the changes reach back to the last contact and not
  // over the whole interval.
  Sample();
  if (!TakeTurnToCheck() || !HasLanded(*this)) return;
  _isEndGame = true;
  Lock(*this, BottleDraggable);
  Finish();
}

void LevelFlipBottleMultiple::OnStart() {
  LevelBase::OnStart();
  forwardCollisionGround->onCollisionEnter.Add(this, &LevelFlipBottleMultiple::OnGroundEnter);
  forwardCollisionGround->onCollisionStay.Add(this, &LevelFlipBottleMultiple::OnGroundStay);
  for (BottleData& bottle : bottles) Watch(bottle);
  // Puts the first test a full interval after the start.
  _lastTimeStartCheckWinCondition = Time::Now();
}

// The list keeps its size from here on, so the listeners may hold on to the record.
void LevelFlipBottleMultiple::Watch(BottleData& bottle) {
  bottle.bottleDragable->OnStartDrag.Add(this, [&bottle](auto) {
    bottle._isDragging = true;
    ++bottle._countFlip;
  });
  bottle.bottleDragable->OnEndDrag.Add(this, [this, &bottle](auto) {
    Lock(bottle, bottle.bottleDragable);
    RaiseHelp(bottle);
    bottle._isDragging = false;
  });
  // Gives the first sample a real pose to measure from.
  bottle.NotePose();
  bottle.bottleRenderer->color = bottleColorInteractable;
}

void LevelFlipBottleMultiple::OnPhysicsStep() {
  for (const BottleData& bottle : bottles) {
    // Asks the drag itself, because the record's _isDragging also stays true while the bottle
    // rests on the ground, where the help still acts.
    if (!bottle.bottleDragable->IsDragging()) bottle.ApplyHelpForce();
  }
}

void LevelFlipBottleMultiple::OnUpdate() {
  LevelBase::OnUpdate();
  if (_isEndGame) return;

  for (BottleData& bottle : bottles) bottle.Sample();
  const auto landed = [this](const BottleData& bottle) { return HasLanded(bottle); };
  if (!TakeTurnToCheck() || !std::ranges::all_of(bottles, landed)) return;
  _isEndGame = true;
  for (BottleData& bottle : bottles) Lock(bottle, bottle.bottleDragable);
  Finish();
}

auto LevelFlipBottleMultiple::BottleIn(const Collision2D& collision) -> BottleData* {
  const auto found = std::ranges::find(bottles, collision.body, &BottleData::bottleRb);
  return found == bottles.end() ? nullptr : &*found;
}

void LevelFlipBottleMultiple::OnGroundEnter(const Collision2D& collision) {
  if (BottleData* bottle = BottleIn(collision)) bottle->NotePose();
}

void LevelFlipBottleMultiple::OnGroundStay(const Collision2D& collision) {
  BottleData* bottle = BottleIn(collision);
  if (!bottle || _isEndGame || bottle->_isDragging) return;
  Unlock(*bottle, bottle->bottleDragable);
  // Makes later contacts return early, so the unlock is not repeated until another throw clears
  // the flag.
  bottle->_isDragging = true;
}

}  // namespace kk::Plinkora
