/*
 * Lets a dragged trimmer knock tufts of fur loose and ends the level when none is left. The
 * trigger event leads to OnTrimmerEnterFur, which picks a landing point and asks the fur to drop;
 * a fur may need several such hits. Those that drop leave _furs, and the last one starts End.
 * Meanwhile OnUpdate eases the trimmer according to the flag that the drag handlers set.
 */
#include "levels/plinkora/dog_trim/dog_trim.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "utilities/component_extension.h"
#include "utilities/gizmos.h"

namespace kk::Plinkora::Levels::Lv29 {

KK_CLASS(Fur, Component, furCollider, speedFall, easeFall, spriteRenderer, sortingOrderOnDrop,
         numDropRequired);

KK_CLASS(Level0029, LevelBase, overrideSpineMaterialFromPaint3d, audioSource, trimmer,
         lerpTrimmerToOriginDuration, vibrateOnStartDrag, vibrateOnTrimmerEnterFur, sfxStartTrimmer,
         sfxOnTrimmerEnterFur, forwardTriggerEvent, areaDropFur, dropRandomPosXRadius, delayEndAnim,
         skeleton, animBark, animIdle, delayFx, vfxEnd, sfxEnd, delayBetweenBark, numBark,
         delayEndGame, OnStartDragTrimmer, OnEndDragTrimmer, OnTrimmerEnterFur, SetUp);

void Fur::OnStart() {
  const int fewest = static_cast<int>(std::lround(numDropRequired.x));
  const int most = static_cast<int>(std::lround(numDropRequired.y));
  _numDrop = Random().Range(fewest, most + 1);
}

// Counts one hit and returns true only for the one that brings the fur down: with 3 required, the
// first two return false.
bool Fur::Drop(Vec2 position) {
  _numDrop -= 1;
  if (_numDrop > 0) return false;
  // Switched off so that the trimmer cannot hit the fur again as it falls.
  furCollider->SetEnabled(false);
  spriteRenderer->sortingOrder = sortingOrderOnDrop;
  object()->SetParent({});
  const Vec3 to(position.x, position.y, 0);
  // The time follows from the distance, so 3 units at speed 1.5 take 2 seconds. A speed of zero or
  // less gives a time of 0 instead of a division by zero.
  const float seconds = speedFall > 0 ? Length(to - object()->Position()) / speedFall : 0;
  tween::Move(object(), to, seconds).Ease(easeFall);
  return true;
}

void Level0029::OnStart() {
  LevelBase::OnStart();
  _furs = FindAll<Fur>();
  _trimmerOriginPos = trimmer->object()->Position();
  _trimmerOriginRotation = trimmer->object()->Rotation();
  trimmer->OnStartDrag.Add(this, &Level0029::OnStartDragTrimmer);
  trimmer->OnEndDrag.Add(this, &Level0029::OnEndDragTrimmer);
  forwardTriggerEvent->onTriggerEnter.Add(this, &Level0029::OnTrimmerEnterFur);
  ComponentExtension::WaitFrames(
      this, [this] { SetUp(); }, 3);
}

void Level0029::SetUp() { overrideSpineMaterialFromPaint3d->SetUp(); }

void Level0029::OnUpdate() {
  LevelBase::OnUpdate();
  // Used as the share of the remaining way covered in each update, not as a time: at 0.1, a
  // trimmer 1 unit from home is 0.9 away after one update and 0.81 after two.
  const float t = lerpTrimmerToOriginDuration;
  const Ref<Object> body = trimmer->object();
  if (_isDraggingTrimmer) {
    // While the trimmer is held only its rotation is eased, which leaves its position to the drag.
    body->SetRotation(Slerp(body->Rotation(), Quat(1, 0, 0, 0), t));
  } else {
    body->SetPosition(Lerp(body->Position(), _trimmerOriginPos, Clamp01(t)));
    body->SetRotation(Slerp(body->Rotation(), _trimmerOriginRotation, t));
  }
}

void Level0029::OnStartDragTrimmer() {
  haptics::Play(vibrateOnStartDrag);
  audioSource->Play();
  audioSource->PlayOneShot(sfxStartTrimmer);
  _isDraggingTrimmer = true;
}

void Level0029::OnEndDragTrimmer() {
  audioSource->Stop();
  _isDraggingTrimmer = false;
}

void Level0029::OnTrimmerEnterFur(Ref<Collider2D> other) {
  const Ref<Fur> fur = other ? other->Get<Fur>() : Ref<Fur>();
  if (!fur) return;
  haptics::Play(vibrateOnTrimmerEnterFur);
  audioSource->PlayOneShot(sfxOnTrimmerEnterFur);
  const Vec2 landing(
      fur->object()->Position().x + Random().Range(-dropRandomPosXRadius, dropRandomPosXRadius),
      Random().Range(areaDropFur.Min().y, areaDropFur.Max().y));
  if (!fur->Drop(landing)) return;
  std::erase(_furs, fur);
  if (_furs.empty()) Start(End());
}

Routine Level0029::End() {
  co_await Seconds(delayEndAnim);
  trimmer->isPreventDrag.AddModifier(this);
  for (int bark = 0; bark < numBark; ++bark) {
    skeleton->state.SetAnimation(0, animBark, false);
    // Queued behind the bark on the same track, so the idle loop takes over when the bark has
    // played.
    skeleton->state.AddAnimation(0, animIdle, true);
    co_await Seconds(delayFx);
    if (vfxEnd) vfxEnd->Play();
    audioSource->PlayOneShot(sfxEnd);
    co_await Seconds(delayBetweenBark);
  }
  EndGameAfter(this, delayEndGame);
}

void Level0029::OnDrawGuides() { GizmoUtility::DrawRect(areaDropFur, colors::kGreen); }

}  // namespace kk::Plinkora::Levels::Lv29
