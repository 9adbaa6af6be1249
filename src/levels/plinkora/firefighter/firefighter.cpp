/*
 * Plays out a contest between fires that regrow every frame and a jet that shrinks them. WaterPump
 * eases a trigger object toward the finger, poses pump and stream from it, and passes each contact
 * on: water to a Fire, an event for the cat. LevelFirefighter holds the list of burning fires and
 * joins the parts through source-keyed blocks: dragging the cat blocks the pump, and the cat's
 * place blocks or frees lastFire. A fire that goes out reports back through its callback, and an
 * empty list starts the ending.
 */
#include "levels/plinkora/firefighter/firefighter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/scene/time.h"
#include "utilities/component_extension.h"

namespace kk::Plinkora::Levels::Firefighter {

KK_CLASS(Fire, Component, growSpeed, sizeCauseExtinguish);
KK_CLASS(WaterPump, Component, waterAmountPerSec, lerpSpeedPumpTargetPos, targetTriggerForwarder,
         delayAffectWater, vfxFountain, _mappingTargetPosXToPumpPosX, _mappingTargetPosYToPumpPosY,
         _mappingPumpToTargetAngleToPumpRotateAngle, _mappingTargetPosYToFountainRotationX,
         audioSource, hapticStartPump, loopVibrateHaptic, character, sfxPumpToCharacter, jetStream,
         vfxSplash);
KK_CLASS(LevelFirefighter, LevelBase, audioSource, waterPump, character,
         extrudeRadiusCanPlaceCharacter, durationTweenCharacterReturn, easeTweenCharacterReturn,
         characterWiggleAngle, characterWiggleFreq, characterWiggleDecay, sfxStartDragCharacter,
         sfxEndDragCharacterSuccess, sfxEndDragCharacterFail, hapticStartDragCharacter,
         hapticEndDragCharacter, characterShakeAmp, characterShakeFreq, characterShakeDecay,
         lastFire, sfxFireExtinguish, hapticFireExtinguish, smokes, randomDelayTweenSmoke,
         distanceTweenSmoke, durationTweenSmoke, easeTweenSmoke, delayEndLevel);

// --- Fire ---

void Fire::SetUp(std::function<void(Ref<Fire>)> onExtinguish) {
  // Has to run before the first update and before a block is added: until then the size cap is 0,
  // which would collapse the fire, and the assignment below replaces the modifier object along
  // with its sources.
  _onExtinguish = std::move(onExtinguish);
  isBlockTakedWater = BoolModifierWithRegisteredSource();
  _originSize = object()->LocalScale().x;
}

void Fire::OnUpdate() {
  const float size = std::min(_originSize, object()->LocalScale().x + growSpeed * Time::Delta());
  object()->SetLocalScale(size);
}

// Regrowth goes on under the jet, so water must outpace it. With the defaults, 2 taken and 1
// regrown a second, a fire of scale 1 needs about 0.9 s of steady water to reach 0.1.
void Fire::TakeWater(float amount) {
  if (isBlockTakedWater.Value()) return;
  object()->SetLocalScale(object()->LocalScale() - Vec3(amount));
  if (object()->LocalScale().x > sizeCauseExtinguish) return;
  // Reported before the object is destroyed, so the listener still gets a live fire to look up in
  // its list.
  if (_onExtinguish) _onExtinguish(this);
  Destroy(object());
}

// --- WaterPump ---

void WaterPump::OnStart() {
  _isPumping = false;
  targetTriggerForwarder->onTriggerEnter.Add(this, &WaterPump::OnTargetEnter);
  targetTriggerForwarder->onTriggerStay.Add(this, &WaterPump::OnTargetStay);
  // OnUpdate checks the block only on a press, so this callback is what shuts off water already
  // running when a block arrives. Once the block is lifted, a new press is needed to pump again.
  isBlockPump = BoolModifierWithRegisteredSource([this] {
    if (isBlockPump.Value()) StopPump();
  });
  _defaultTargetPos = targetTriggerForwarder->object()->Position2D();
  ShowJet();
}

void WaterPump::StartPump() {
  _isPumping = true;
  loopVibrateHaptic->SetEnabled(true);
  _timeStartPump = Time::Now();
  vfxFountain->Play();
  if (vfxSplash) vfxSplash->Play();
  audioSource->Play();
  haptics::Play(hapticStartPump);
}

void WaterPump::StopPump() {
  _isPumping = false;
  loopVibrateHaptic->SetEnabled(false);
  vfxFountain->Stop();
  if (vfxSplash) vfxSplash->Stop();
  audioSource->Stop();
}

void WaterPump::OnUpdate() {
  if (!isBlockPump.Value() && input::PointerPressed()) {
    StartPump();
  } else if (input::PointerReleased()) {
    StopPump();
  }

  const Ref<Object> target = targetTriggerForwarder->object();
  const Vec2 goal =
      _isPumping ? Camera::Main()->ScreenToWorld(input::PointerPosition()) : _defaultTargetPos;
  // At 50 frames a second the default gives 0.1 * 50 * 0.02 = 0.1 of the way per frame. The clamp
  // keeps a long frame, 0.2 s or more here, from overshooting the goal.
  const float step = Clamp01(lerpSpeedPumpTargetPos * 50 * Time::Delta());
  target->SetPosition(Vec3(Lerp(target->Position2D(), goal, step), 0));

  const Vec2 landing = target->Position2D();
  const Vec3 own = object()->Position();
  object()->SetPosition(Vec3(_mappingTargetPosXToPumpPosX.Evaluate(landing.x),
                             _mappingTargetPosYToPumpPosY.Evaluate(landing.y), own.z));
  // Measured after the pump has moved, so the angle fits its new place.
  const Vec2 toward = landing - object()->Position2D();
  float angle = std::atan2(toward.y, toward.x) * 180 / std::numbers::pi_v<float>;
  // Turns the range of atan2, -180 to 180, into 0 to 360 for the curve: -90 becomes 270, while 180
  // stays 180.
  angle = std::fmod(angle + 360, 360.f);
  object()->SetLocalAngle(_mappingPumpToTargetAngleToPumpRotateAngle.Evaluate(angle));
  vfxFountain->object()->SetLocalRotation(
      FromEuler(Vec3(_mappingTargetPosYToFountainRotationX.Evaluate(landing.y), 0, 0)));
  // Comes last, since the stream's length depends on where the pump and the landing point are now.
  ShowJet();
}

// The stream reaches from its own root to the landing point, and only while water runs.
void WaterPump::ShowJet() {
  if (!jetStream) return;
  jetStream->SetActive(_isPumping);
  if (!_isPumping) return;
  const float reach =
      Distance(jetStream->Position2D(), targetTriggerForwarder->object()->Position2D());
  // The world distance goes straight into the local y scale, which fits art one unit long under an
  // unscaled parent.
  Vec3 scale = jetStream->LocalScale();
  scale.y = reach;
  jetStream->SetLocalScale(scale);
}

bool WaterPump::IsCharacter(Ref<Collider2D> other) const {
  return character && other->object() == character;
}

// The landing point drifts home once the finger is up; with no water running it wets nothing.
void WaterPump::OnTargetEnter(Ref<Collider2D> other) {
  if (_isPumping && IsCharacter(other)) audioSource->PlayOneShot(sfxPumpToCharacter);
}

// The delay counts from each press, so with the default a hold shorter than a second neither wets
// a fire nor shakes the cat. The sound in OnTargetEnter does not wait for it.
void WaterPump::OnTargetStay(Ref<Collider2D> other) {
  if (!_isPumping || Time::Now() - _timeStartPump <= delayAffectWater) return;
  if (IsCharacter(other)) {
    onPumpingToCharacter();
    return;
  }
  if (const Ref<Fire> fire = other->object()->Get<Fire>()) {
    fire->TakeWater(waterAmountPerSec * Time::Delta());
  }
}

// --- LevelFirefighter ---

void LevelFirefighter::OnStart() {
  LevelBase::OnStart();
  _fires.clear();
  for (const Ref<Fire> fire : FindAll<Fire>()) _fires.push_back(fire);
  _originCharacterPos = character->object()->Position();
  for (const Ref<Fire> fire : _fires) {
    fire->SetUp([this](Ref<Fire> out) { OnFireExtinguish(out); });
  }
  // Follows the SetUp loop, which would otherwise wipe this block. The cat starts in this fire, so
  // it begins protected.
  lastFire->isBlockTakedWater.AddModifier(this);
  character->OnStartDrag.Add(this, &LevelFirefighter::OnStartDrag);
  character->OnEndDrag.Add(this, &LevelFirefighter::OnEndDrag);
  // Puts both moments far more than 5 s in the past, so OnUpdate plays no wiggle or shake at the
  // start.
  _timeStartCharacterWiggle = -99;
  _lastTimePumpToCharacter = -99;
  waterPump->onPumpingToCharacter.Add(this, &LevelFirefighter::OnPumpingToCharacter);
  DrawShakeOffset();
}

void LevelFirefighter::DrawShakeOffset() {
  _characterShakeOffset = Random().InsideUnitCircle() * characterShakeFreq;
}

// The fire's current scale serves as its radius, so its reach shrinks with it: with the default
// margin, scale 1 counts as near within 1.5 units, scale 0.4 within 0.9.
bool LevelFirefighter::IsNear(Ref<const Fire> fire, Vec2 where) const {
  return Distance(where, fire->object()->Position2D()) <
         fire->object()->LocalScale().x + extrudeRadiusCanPlaceCharacter;
}

void LevelFirefighter::OnStartDrag() {
  // The finger that carries the cat must not also aim the jet.
  waterPump->isBlockPump.AddModifier(this);
  _tweenCharacterReturn.Kill();
  audioSource->PlayOneShot(sfxStartDragCharacter);
  haptics::Play(hapticStartDragCharacter);
}

void LevelFirefighter::OnEndDrag() {
  waterPump->isBlockPump.RemoveModifier(this);
  const Ref<Object> person = character->object();
  const Vec2 where = person->Position2D();
  const bool nearOther = std::ranges::any_of(
      _fires, [&](Ref<Fire> fire) { return fire != lastFire && IsNear(fire, where); });
  if (nearOther) {
    // Keeps the cat from being grabbed midway through its run; the tween's completion lifts the
    // block.
    character->isPreventDrag.AddModifier(this);
    _tweenCharacterReturn =
        tween::Move(person, _originCharacterPos, durationTweenCharacterReturn)
            .Ease(easeTweenCharacterReturn)
            .OnComplete([this] { character->isPreventDrag.RemoveModifier(this); });
    audioSource->PlayOneShot(sfxEndDragCharacterFail);
  } else {
    // A fire that has gone out is destroyed, so the list is asked before lastFire is touched.
    const bool burning = std::ranges::find(_fires, lastFire) != _fires.end();
    if (burning && IsNear(lastFire, where)) {
      lastFire->isBlockTakedWater.AddModifier(this);
    } else if (burning) {
      lastFire->isBlockTakedWater.RemoveModifier(this);
    }
    audioSource->PlayOneShot(sfxEndDragCharacterSuccess);
  }
  _timeStartCharacterWiggle = Time::Now();
  haptics::Play(hapticEndDragCharacter);
  DrawShakeOffset();
}

void LevelFirefighter::OnPumpingToCharacter() { _lastTimePumpToCharacter = Time::Now(); }

void LevelFirefighter::OnUpdate() {
  LevelBase::OnUpdate();
  const Ref<Object> person = character->object();
  const float now = Time::Now();
  const float sinceDrop = now - _timeStartCharacterWiggle;
  // The swing has faded by the time it is cut off: at a decay of 1, exp(-5) leaves under 1% of it.
  if (sinceDrop < 5) {
    person->SetLocalAngle(characterWiggleAngle * std::sin(sinceDrop * characterWiggleFreq) *
                          std::exp(-sinceDrop * characterWiggleDecay));
  }
  const float sinceHit = now - _lastTimePumpToCharacter;
  if (sinceHit < 5) {
    // The waves run on the scene clock, because sinceHit stays near 0 while the jet is on the cat
    // and would hold them still. The decay does use sinceHit, so the shake keeps its strength
    // under water and fades afterwards. Separate phases for x and y stop it from running along one
    // diagonal.
    const Vec3 shake = characterShakeAmp *
                       Vec3(std::sin(now * characterShakeFreq + _characterShakeOffset.x),
                            std::sin(now * characterShakeFreq + _characterShakeOffset.y), 0) *
                       std::exp(-sinceHit * characterShakeDecay);
    person->SetPosition(person->Position() + shake);
  }
}

void LevelFirefighter::OnFireExtinguish(Ref<Fire> fire) {
  const auto found = std::ranges::find(_fires, fire);
  if (found == _fires.end()) return;
  _fires.erase(found);
  audioSource->PlayOneShot(sfxFireExtinguish);
  haptics::Play(hapticFireExtinguish);
  if (!_fires.empty()) return;

  // Reached when the list is empty, whichever fire was last. Each smoke draws its own delay, so
  // they rise out of step.
  for (const Ref<Object> smoke : smokes) {
    tween::MoveY(smoke, smoke->Position().y + distanceTweenSmoke, durationTweenSmoke)
        .Ease(easeTweenSmoke)
        .Delay(Random().Range(randomDelayTweenSmoke.x, randomDelayTweenSmoke.y));
  }
  ComponentExtension::WaitToDo(
      this,
      [this] {
        character->isPreventDrag.AddModifier(this);
        waterPump->isBlockPump.AddModifier(this);
      },
      durationTweenSmoke);
  // Counts from now, not from the end of the smoke: by default a smoke may finish up to 2 s in,
  // while the level ends after 1 s.
  EndGameAfter(this, delayEndLevel);
}

}  // namespace kk::Plinkora::Levels::Firefighter
