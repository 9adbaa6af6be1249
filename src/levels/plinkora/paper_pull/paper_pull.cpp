/*
 * Lets the player pull sheets out of a box one by one until a last, separate sheet has dropped
 * away. A Paper goes from HIDDEN through TWEEN_TOP, ON_TOP and STUCK to ON_AIR, driven by pointer
 * events and OnUpdate, and reports back through the three callbacks given to SetUp. Level0038
 * keeps one sheet on top and the next one hidden; when the top sheet breaks loose, the hidden one
 * is raised and another prepared, and the last sheet's disappearance ends the game.
 */
#include "levels/plinkora/paper_pull/paper_pull.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/scene/time.h"

namespace kk::Plinkora::Levels::Lv38 {

KK_CLASS(Paper, Component, sortingGroup, spriteRendererUp, spriteRendererDown, vibrateOnStartDrag,
         sfxOnStartDrag, deltaYEmitDragEvent, vibrateOnStartStuck, positionStuckOffsetY, scaleStuck,
         lerpStuck, deltaYMulOnStuck, sfxBreakStuck, vibrateBreakStuck, scaleOnAir,
         moveDistanceMulAfterBreakStuckOverTime, durationMoveDistanceMulAfterBreakStuck,
         initFlyOnAirVelocityRange, constForce, positionYDisappeared);
KK_CLASS(Level0038, LevelBase, audioSource, numPapers, box, spritesUp, spritesDown, lastPaperColor,
         holePosition, offsetYSpawnHidden, offsetYSpawnRange, incHoleZCoord, vibrateOnDrag,
         shakeBoxOnDragDuration, shakeBoxOnDragStrength, shakeBoxOnDragVibrato, stackContainer,
         stackPositionRange, poolPapers, lastPaper, prefabStackPaper);

namespace {

template <class T>
T PickFrom(const std::vector<T>& choices) {
  if (choices.empty()) return {};
  return choices[Random().Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

// --- A sheet ---

void Paper::OnCreate() { _transform = object(); }

// Also readies a reused sheet, whose sorting order and scale still stem from its last flight and
// whose disappearance callback has been spent.
void Paper::SetUp(Ref<AudioSource> audioSource, Sprite up, Sprite down, Vec3 positionHole,
                  Vec3 startPosition, Callback onDraging, Callback onBreakStuck,
                  Callback onDisappeared) {
  _audioSource = audioSource;
  spriteRendererUp->sprite = up;
  spriteRendererDown->sprite = down;
  sortingGroup->sortingOrder = SpriteSortOrderHidden;
  _onDraging = std::move(onDraging);
  _onBreakStuck = std::move(onBreakStuck);
  _onDisappeared = std::move(onDisappeared);
  _positionHole = positionHole;
  _transform->SetPosition(startPosition);
  _transform->SetLocalScale(1);
  _state = State::HIDDEN;
}

void Paper::ShowOnTop(float x, float y) {
  _state = State::TWEEN_TOP;
  sortingGroup->sortingOrder = SpriteSortOrderTop;
  _tweenToTop = tween::Move(_transform, Vec3(x, y, _transform->Position().z), 0.5f)
                    .Ease(Ease::OutBack)
                    .OnComplete([this] {
                      _tweenToTop = {};
                      _state = State::ON_TOP;
                    });
}

Vec3 Paper::PointerWorld() const {
  // The depth is taken at the press in ON_TOP; STUCK and ON_AIR can only follow from there, so
  // their presses reuse it.
  return Camera::Main()->ScreenToWorld(Vec3(input::PointerPosition(), _zCoord));
}

void Paper::OnPointerDown() {
  if (_isDragging) return;
  // Finishes the rise so that its completion sets ON_TOP, and the switch takes this press instead
  // of dropping it.
  if (_state == State::TWEEN_TOP && _tweenToTop.IsActive()) _tweenToTop.Complete();

  switch (_state) {
    case State::HIDDEN:
    case State::TWEEN_TOP: return;
    case State::ON_TOP:
      _zCoord = Camera::Main()->WorldToScreen(_transform->Position()).z;
      _prevWorldPos = PointerWorld();
      haptics::Play(vibrateOnStartDrag);
      _audioSource->PlayOneShot(sfxOnStartDrag);
      _prevPaperPosYEmitDragEvent = _transform->Position().y;
      break;
    case State::STUCK:
    case State::ON_AIR:
      _prevWorldPos = PointerWorld();
      haptics::Play(vibrateOnStartDrag);
      break;
  }
  _isDragging = true;
}

void Paper::OnPointerDrag() {
  if (!_isDragging) return;
  const Vec3 world = PointerWorld();
  const Vec3 change = world - _prevWorldPos;
  // Updated even when the sheet does not follow. As ON_TOP takes upward steps only, a finger going
  // up 1, down 1 and up 1 lifts the sheet by 2.
  _prevWorldPos = world;
  Vec3 position = _transform->Position();

  switch (_state) {
    case State::ON_TOP:
      if (position.y + change.y > _positionHole.y) {
        _transform->SetPosition(_positionHole);
        _state = State::STUCK;
        haptics::Play(vibrateOnStartStuck);
      } else if (change.y > 0) {
        position.y += change.y;
        _transform->SetPosition(position);
        // At most one event a step, with no remainder kept: at a spacing of 0.2, a jump of 0.5
        // raises one.
        if (position.y - _prevPaperPosYEmitDragEvent > deltaYEmitDragEvent) {
          if (_onDraging) _onDraging(this);
          _prevPaperPosYEmitDragEvent = position.y;
        }
      }
      break;
    case State::STUCK:
      // Tests the finger's full step, though the sheet moves by a scaled one. With the hole at 0,
      // an offset of 1 and a factor of 0.2, a sheet at 0.4 breaks loose on a step of 0.7, while a
      // step of 0.5 only lifts it to 0.5.
      if (position.y + change.y > _positionHole.y + positionStuckOffsetY) {
        BreakStuck();
      } else if (change.y > 0) {
        position.y += change.y * deltaYMulOnStuck;
        _transform->SetPosition(position);
      }
      break;
    case State::ON_AIR:
      _transform->SetPosition(position + change * _moveDistanceMulAfterBreakStuck);
      break;
    default: break;
  }
}

void Paper::BreakStuck() {
  _state = State::ON_AIR;
  sortingGroup->sortingOrder = SpriteSortOrderOnAir;
  if (_onBreakStuck) _onBreakStuck(this);
  haptics::Play(vibrateBreakStuck);
  if (!sfxBreakStuck.empty()) _audioSource->PlayOneShot(PickFrom(sfxBreakStuck));
  Start(FollowLoosely());
}

// Just torn free, the sheet lags behind the finger, then keeps up with it.
Routine Paper::FollowLoosely() {
  const float began = Time::Now();
  for (;;) {
    const float elapsed = Time::Now() - began;
    if (elapsed >= durationMoveDistanceMulAfterBreakStuck) break;
    _moveDistanceMulAfterBreakStuck = moveDistanceMulAfterBreakStuckOverTime.Evaluate(
        elapsed / durationMoveDistanceMulAfterBreakStuck);
    co_await NextFrame();
  }
}

void Paper::OnPointerUp() {
  if (_state == State::ON_AIR && _isDragging) {
    const Vec3 flung = PointerWorld() - _prevWorldPos;
    // Only the movement since the last drag step gives the direction. A finger at rest gives a
    // zero vector instead of a division by zero, and constForce alone then moves the sheet.
    const Vec3 direction = Length(flung) > 0.00001f ? flung / Length(flung) : Vec3(0);
    _velocity =
        direction * Random().Range(initFlyOnAirVelocityRange.x, initFlyOnAirVelocityRange.y);
  }
  _isDragging = false;
}

void Paper::OnUpdate() {
  switch (_state) {
    case State::STUCK: {
      if (!_isDragging) {
        _transform->SetPosition(Lerp(_transform->Position(), _positionHole, lerpStuck));
      }
      // 0 at the hole and 1 at the height where the sheet breaks loose: 0.5 above the hole with an
      // offset of 2 gives 0.25.
      const float stretch =
          Clamp01((_transform->Position().y - _positionHole.y) / positionStuckOffsetY);
      _transform->SetLocalScale(Lerp(Vec3(1), scaleStuck, stretch));
      break;
    }
    case State::ON_AIR:
      if (!_isDragging) {
        _velocity += constForce * Time::Delta();
        _transform->SetPosition(_transform->Position() + _velocity * Time::Delta());
        if (_transform->Position().y < positionYDisappeared && _onDisappeared) {
          // Emptied before it is called, so it runs once even if later updates still find the
          // sheet below the line. A sheet held by the finger does not get here until it is let go.
          std::exchange(_onDisappeared, {})(this);
        }
      }
      _transform->SetLocalScale(Lerp(_transform->LocalScale(), scaleOnAir, Clamp01(lerpStuck)));
      break;
    default: break;
  }
}

// --- The box ---

void Level0038::OnStart() {
  LevelBase::OnStart();
  poolPapers.SetUp(3);
  lastPaper->object()->SetActive(false);
  _countPaperSpawned = 0;
  _stackPapers.clear();
  // Divided by the full count, so the low end stays free: 5 sheets over 0 to 1 lie at 1, 0.8, 0.6,
  // 0.4 and 0.2.
  const float step = (stackPositionRange.y - stackPositionRange.x) / static_cast<float>(numPapers);
  for (int i = 0; i < numPapers; ++i) {
    const Ref<Object> picture = Instantiate(prefabStackPaper, stackContainer);
    picture->SetActive(true);
    picture->SetLocalPosition(Vec3(0, stackPositionRange.y - step * static_cast<float>(i), 0));
    _stackPapers.push_back(picture);
  }
  // Relies on numPapers being at least 2: the count is 2 after these calls, and OnBreakStuck
  // brings in the last sheet only when the count equals numPapers.
  _paperTop = SetUpNewPaper();
  _paperNearTop = SetUpNewPaper();
  Raise(_paperTop);
}

void Level0038::Raise(Ref<Paper> paper) {
  paper->ShowOnTop(holePosition.x,
                   holePosition.y + Random().Range(offsetYSpawnRange.x, offsetYSpawnRange.y));
}

Ref<Paper> Level0038::SetUpNewPaper() {
  if (_countPaperSpawned < std::ssize(_stackPapers)) {
    _stackPapers[_countPaperSpawned]->SetActive(false);
  }
  const Ref<Paper> paper = poolPapers.UseObject();
  // Counted before Prepare, which uses the count for depth: the first sheet starts one
  // incHoleZCoord from the hole, the second two.
  ++_countPaperSpawned;
  Prepare(paper);
  return paper;
}

void Level0038::Prepare(Ref<Paper> paper) {
  const Vec3 start(holePosition.x, holePosition.y + offsetYSpawnHidden,
                   holePosition.z + incHoleZCoord * static_cast<float>(_countPaperSpawned));
  paper->SetUp(
      audioSource, PickFrom(spritesUp), PickFrom(spritesDown), holePosition, start,
      [this](Ref<Paper> sheet) { OnDragging(sheet); },
      [this](Ref<Paper> sheet) { OnBreakStuck(sheet); },
      [this](Ref<Paper> sheet) { OnDisappeared(sheet); });
}

void Level0038::OnDragging(Ref<Paper>) {
  haptics::Play(vibrateOnDrag);
  _tweenShakeBox.Complete();
  _tweenShakeBox =
      tween::ShakePosition(box, shakeBoxOnDragStrength, shakeBoxOnDragDuration,
                           {.vibrato = shakeBoxOnDragVibrato, .randomness = 90, .fadeOut = true});
}

// With numPapers at 3, the first break raises sheet 2 and prepares sheet 3, the second raises 3
// and prepares the last, the third raises the last, and the fourth finds nothing to raise.
void Level0038::OnBreakStuck(Ref<Paper>) {
  _paperTop = _paperNearTop;
  if (_paperTop) Raise(_paperTop);

  if (_countPaperSpawned < numPapers) {
    _paperNearTop = SetUpNewPaper();
  } else if (_countPaperSpawned == numPapers) {
    lastPaper->object()->SetActive(true);
    ++_countPaperSpawned;
    Prepare(lastPaper);
    _paperNearTop = lastPaper;
  } else {
    _paperNearTop = nullptr;
  }
}

void Level0038::OnDisappeared(Ref<Paper> paper) {
  poolPapers.ReturnObject(paper);
  if (paper != lastPaper) return;
  lastPaper->object()->SetActive(false);
  EndGame();
}

}  // namespace kk::Plinkora::Levels::Lv38
