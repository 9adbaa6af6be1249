/*
 * Lays the heap one stick a frame and records, for each new stick, which earlier ones it overlaps;
 * those links alone decide what can be taken. A tap on a free stick cuts its links to the sticks
 * below and reports to the level, which drops it from its list, flies it out and ends the game
 * when the list is empty. A tap on a covered stick only shakes and sounds. Taps are ignored until
 * the whole heap is laid.
 */
#include "levels/plinkora/sticks/sticks.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/physics2d/queries.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "utilities/gizmos.h"

namespace kk::Plinkora::Levels::PickMessyStick {

KK_CLASS(Stick, Component, boxCollider2D, shakeDuration, shakeStrength, shakeStrengthAbove);
KK_CLASS(LevelPickMessyStick, LevelBase, numStick, prefabsStick, extrudeInteractRadius,
         rectStickSpawn, stickZPosRange, stickScaleMulRange, audioSource, durationPickToCenter,
         scaleMulPickToCenter, positionOffsetPick, isDoRotateStraight, easePickToCenter, vfxPick,
         sfxPick, sfxPickRandomPitch, hapticPick, sfxPickFail, sfxPickFailRandomPitch,
         hapticPickFail, delayBeforeFlyOut, durationFlyOut, scaleMulFlyOut, positionOffsetFlyOut,
         easeFlyOut, sfxFlyOut, sfxFlyOutRandomPitch, hapticFlyOut, delayEndGame,
         pickedSortingOrder);

void Stick::Reset() {
  isPicked_ = false;
  listStickBelow.clear();
  listStickAbove.clear();
}

// A stick may be taken once listStickAbove is empty. The two lists mirror each other: if A is in
// B's above list, B is in A's below list, and taking a stick has to keep that true for those that
// remain.
void Stick::OnPointerDown() {
  const auto level = FindFirst<LevelPickMessyStick>();
  if (isPicked_ || (level && level->_isInitingGame)) return;

  if (listStickAbove.empty()) {
    isPicked_ = true;
    // Each stick underneath forgets this one before the level hears of the pick; one that had
    // nothing else on it is free from now on.
    for (const auto& below : listStickBelow) std::erase(below->listStickAbove, Ref<Stick>(this));
    if (_onPicked) _onPicked(this);
    return;
  }
  Shake(shakeStrength);
  for (const auto& above : listStickAbove) above->Shake(shakeStrengthAbove);
  if (_onClickFail) _onClickFail(this);
}

void Stick::Shake(float strength) {
  // A running wobble is ended first, so that two tweens never move the same stick at once.
  _tweenShake.Kill();
  _tweenShake = tween::ShakePosition(object(), strength, shakeDuration,
                                     {.vibrato = 10, .randomness = 90, .fadeOut = true});
}

void LevelPickMessyStick::OnStart() {
  LevelBase::OnStart();
  // Raised before the layout starts, as a stick laid early has no record yet of those still to
  // land on it and would pass for free.
  _isInitingGame = true;
  Start(LayOut());
}

Routine LevelPickMessyStick::LayOut() {
  Generator& random = Random();
  for (int i = 0; i < numStick; ++i) {
    const auto prefab = prefabsStick[random.Range(0, static_cast<int>(prefabsStick.size()))];
    const Ref<Stick> stick = Instantiate(prefab);
    stick->object()->SetActive(true);
    stick->Reset();
    stick->_onPicked = [this](Ref<Stick> picked) { OnPickedStick(picked); };
    stick->_onClickFail = [this](Ref<Stick> tapped) { OnClickFail(tapped); };

    // Later sticks get a z nearer the end of the range. With 15 sticks and a range from 10 to 0,
    // the first lies at 10, the last at 10 - 10 * 14 / 15, about 0.67.
    const float share = std::clamp(static_cast<float>(i) / static_cast<float>(numStick), 0.f, 1.f);
    stick->object()->SetPosition(
        {random.Range(rectStickSpawn.x, rectStickSpawn.Max().x),
         random.Range(rectStickSpawn.y, rectStickSpawn.Max().y),
         stickZPosRange.x + (stickZPosRange.y - stickZPosRange.x) * share});
    stick->object()->SetAngle(static_cast<float>(random.Range(0, 360)));
    stick->object()->SetLocalScale(stick->object()->LocalScale() *
                                   random.Range(stickScaleMulRange.x, stickScaleMulRange.y));

    _sticks.push_back(stick);
    // Only sticks laid so far exist at this point, so whatever this one overlaps lies below it.
    // That is why the links are made inside the loop, before the next stick is created.
    auto overlaps = physics2d::OverlapCollider(stick->boxCollider2D);
    if (overlaps.size() > static_cast<size_t>(numStick)) overlaps.resize(numStick);
    for (const auto& collider : overlaps) {
      const Ref<Stick> below = collider->Get<Stick>();
      // The query may return colliders that are not sticks, or the stick itself; a stick linked to
      // itself could never be taken.
      if (!below || below == stick) continue;
      below->listStickAbove.push_back(stick);
      stick->listStickBelow.push_back(below);
    }
    co_await NextFrame();
  }
  // The touch areas grow only after the links are made. Grown sooner, sticks that merely lie close
  // would count as covering one another.
  for (const auto& stick : _sticks) stick->boxCollider2D->edgeRadius = extrudeInteractRadius;
  _isInitingGame = false;
}

void LevelPickMessyStick::OnDrawGuides() { GizmoUtility::DrawRect(rectStickSpawn); }

void LevelPickMessyStick::OnClickFail(Ref<Stick>) {
  PlayPitched(audioSource, sfxPickFail, sfxPickFailRandomPitch);
  haptics::Play(hapticPickFail);
}

void LevelPickMessyStick::OnPickedStick(Ref<Stick> stick) {
  // A stick no longer in the list has been dealt with, so a repeated report neither flies it out
  // again nor starts a second ending.
  if (std::erase(_sticks, stick) == 0) return;
  TakeAway(stick);
  if (_sticks.empty()) EndGameAfter(this, delayEndGame);
}

void LevelPickMessyStick::TakeAway(Ref<Stick> stick) {
  const Ref<Object> object = stick->object();
  // Both legs are reckoned from this resting pose, not from the lifted one. With the default
  // offsets a stick at y 2 dips to 1, then flies to 42.
  const Vec3 p0 = object->Position(), s0 = object->LocalScale();
  // It is leaving: it is drawn over the heap.
  if (const auto renderer = object->Get<SpriteRenderer>())
    renderer->sortingOrder = pickedSortingOrder;

  if (vfxPick) {
    // Only x and y follow the stick; the effect keeps its own z, and with it its depth.
    vfxPick->object()->SetPosition(Vec3(Vec2(p0), vfxPick->object()->Position().z));
    vfxPick->Play();
  }
  PlayPitched(audioSource, sfxPick, sfxPickRandomPitch);
  haptics::Play(hapticPick);

  Sequence lift = tween::Sequence(object)
                      .Append(tween::Move(object, p0 + positionOffsetPick, durationPickToCenter)
                                  .Ease(easePickToCenter))
                      .Join(tween::Scale(object, s0 * scaleMulPickToCenter, durationPickToCenter)
                                .Ease(easePickToCenter));
  if (isDoRotateStraight) {
    lift = lift.Join(tween::RotateZ(object, 0, durationPickToCenter).Ease(easePickToCenter));
  }
  lift.AppendInterval(delayBeforeFlyOut)
      .AppendCallback([this] {
        PlayPitched(audioSource, sfxFlyOut, sfxFlyOutRandomPitch);
        haptics::Play(hapticFlyOut);
      })
      .Append(tween::Move(object, p0 + positionOffsetFlyOut, durationFlyOut).Ease(easeFlyOut))
      .Join(tween::Scale(object, s0 * scaleMulFlyOut, durationPickToCenter).Ease(Ease::Linear));
}

}  // namespace kk::Plinkora::Levels::PickMessyStick
