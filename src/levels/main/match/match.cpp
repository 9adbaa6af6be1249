/*
 * Runs a match through striking, burning and burning out, and lights the torch if the flame is
 * held there long enough. DragMatch moves the match and raises events, MatchObject counts strikes
 * and keeps IsFired, and Level33 reads that flag during a drag to count down at the fire. A head
 * that burns out first is replaced by a fresh one. Both routines set IsBlock on the drag, so that
 * their tweens move the match and the finger does not.
 */
#include "levels/main/match/match.h"

#include "core/audio_manager.h"
#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

namespace kk {

KK_CLASS(DragMatch, Component, mOffset, mZCoord, OnDrag, OnEndDrag, IsBlock, addOffset);
KK_CLASS(Level33, LevelBase, match, matchFire, fire, timeCdValue, skeAStatue, initPosMatch,
         burnSound, timeCd, decorations, glowParticle, IsBlock, musicUSA, OnDragMatch,
         OnEndDragMatch);
KK_CLASS(MatchObject, Component, countTriggerToFire, skeFire, strikeSound, burnSound, vfxSpark,
         burnTimeValue, matchParent, burnTimeCd, vfxSmoke, blackObject, countTrigger, IsFired,
         initPosMatchParent);

// --- The drag ---

Vec3 DragMatch::PointerWorld() const {
  return Camera::Main()->ScreenToWorld(Vec3(input::PointerPosition(), mZCoord));
}

void DragMatch::OnPointerDown() {
  if (Time::Scale() == 0) return;
  // Depth is taken anew at each press, because ScreenToWorld needs it to give a point at the
  // match's own distance from the camera.
  mZCoord = Camera::Main()->WorldToScreen(object()->Position()).z;
  // After a block the old grip is ignored: the offset is just addOffset, and the first drag brings
  // the match to the finger. Otherwise, a match at x 3 gripped at x 2 keeps an offset of 1.
  const Vec3 grip = IsBlock ? object()->Position() : PointerWorld();
  mOffset = object()->Position() - grip + addOffset;
  IsBlock = false;
}

void DragMatch::OnPointerDrag() {
  if (IsBlock || Time::Scale() == 0) return;
  object()->SetPosition(PointerWorld() + mOffset);
  OnDrag();
}

void DragMatch::OnPointerUp() {
  if (IsBlock) return;
  OnEndDrag();
}

// --- The level ---

void Level33::OnStart() {
  LevelBase::OnStart();
  initPosMatch = matchFire->object()->Position();
  timeCd = timeCdValue;
  for (const auto& decoration : decorations) decoration->SetActive(false);
  glowParticle->Stop();
}

// The torch catches only from a burning head held to it for the whole count, without a break.
void Level33::OnDragMatch() {
  if (IsBlock) return;
  // Measured in x and y only, so a difference in depth does not matter.
  const float reach = Distance(Vec2(matchFire->object()->Position()), Vec2(fire->Position()));
  if (reach < kFireReach && timeCd > 0 && matchFire->IsFired) {
    timeCd -= Time::Delta();
    if (timeCd <= 0) Start(Ending());
  } else {
    timeCd = timeCdValue;
  }
}

void Level33::OnEndDragMatch() {
  if (IsBlock) return;
  haptics::Play(HapticType::MediumImpact);
  tween::Move(match, initPosMatch, kReturnSeconds).Ease(Ease::Linear);
}

Routine Level33::Ending() {
  skeAStatue->state.SetAnimation(0, "3-on-loop", true);
  // From here the drag and release handlers return early, so letting go does not pull the match
  // back to its start against the tween below.
  IsBlock = true;
  AudioManager::PlaySFX(burnSound, 1);
  match->Get<DragMatch>()->IsBlock = true;
  tween::Rotate(match, Vec3(0, 0, 180), kAwaySeconds).Ease(Ease::Linear);
  tween::Move(match, kAwayTo, kAwaySeconds).Ease(Ease::Linear).OnComplete([this] {
    match->SetActive(false);
  });
  for (const auto& decoration : decorations) {
    decoration->SetActive(true);
    // The lights come on one by one: twenty of them take a second.
    co_await Seconds(kDecorationGap);
  }
  glowParticle->Play();
  co_await Seconds(kMusicDelay);
  AudioManager::PlaySFX(musicUSA, 1);
  // Waits out the music before ending; with no clip the wait is zero.
  co_await Seconds(musicUSA ? musicUSA->length : 0);
  EndGame();
}

// --- The head ---

void MatchObject::OnStart() {
  vfxSpark->Stop();
  IsFired = false;
  skeFire->state.SetAnimation(0, "disable", true);
  countTrigger = 0;
  burnTimeCd = burnTimeValue;
  blackObject->SetActive(false);
  initPosMatchParent = matchParent->Position();
}

void MatchObject::OnTriggerEnter(Ref<Collider2D>) {
  if (IsFired) return;
  haptics::Play(HapticType::MediumImpact);
  AudioManager::PlaySFX(strikeSound, 1);
  vfxSpark->Play();
  // With a count of 5, the first four strikes only spark and the fifth lights the head.
  if (++countTrigger != countTriggerToFire) return;
  skeFire->state.SetAnimation(0, "fire", true);
  AudioManager::PlaySFX(burnSound, 1);
  IsFired = true;
}

void MatchObject::OnUpdate() {
  if (!IsFired) return;
  burnTimeCd -= Time::Delta();
  if (burnTimeCd > 0) return;
  // Cleared before the routine starts, so the next update does not start a second one. The zeroed
  // count makes the fresh match need all its strikes again.
  IsFired = false;
  countTrigger = 0;
  burnTimeCd = burnTimeValue;
  Start(BurnOut());
}

// The spent match is thrown away, and a fresh one slides in from the side.
Routine MatchObject::BurnOut() {
  skeFire->state.SetAnimation(0, "disable", true);
  blackObject->SetActive(true);
  vfxSmoke->Play();
  co_await Seconds(kSmokeSeconds);

  const auto head = Get<Collider2D>();
  const auto stick = matchParent->Get<Collider2D>();
  head->SetEnabled(false);
  matchParent->Get<DragMatch>()->IsBlock = true;
  // A press would clear IsBlock, so the stick's collider stays off until the fresh match has
  // arrived. The head's is off only during the throw, so it cannot strike on the way out.
  stick->SetEnabled(false);
  tween::Rotate(matchParent, Vec3(0, 0, 180), kThrowSeconds).Ease(Ease::Linear);
  co_await tween::Move(matchParent, kThrownTo, kThrowSeconds).Ease(Ease::Linear);

  blackObject->SetActive(false);
  vfxSmoke->Stop();
  head->SetEnabled(true);
  // The same object is reused: it jumps to the side with its burnt look removed, then slides to
  // the place noted at the start.
  matchParent->SetPosition(kFreshFrom);
  matchParent->SetAngle(kFreshAngle);
  co_await tween::Move(matchParent, initPosMatchParent, kReturnSeconds).Ease(Ease::Linear);
  stick->SetEnabled(true);
}

}  // namespace kk
