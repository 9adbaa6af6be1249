/*
 * Turns the finger's movement round the dial into a slow rotation, with sound and haptics, and
 * judges the angle when the finger lifts. RotateObject does the turning and calls EndGame on
 * Level32, whose endRotate and threadhold set the goal. Both listen to onBeforeEndDelay: one stops
 * the turning sound, the other sends the car past.
 */
#include "levels/main/knob/knob.h"

#include <algorithm>
#include <cmath>

#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk::WqScripts {
namespace {

constexpr float kVibrateEvery = 3;  // seconds of turning
constexpr float kVibrateSharpness = 0.1f;
constexpr float kSettleSeconds = 0.5f;

}  // namespace

KK_CLASS(Level32, LevelBase, objectTarget, startRotate, endRotate, threadhold, endRotateFlag, car);
KK_CLASS(RotateObject, Component, startSound, rotateSound, text, currentHaptics, rotationSpeed,
         SetHaptic);

void Level32::OnStart() {
  LevelBase::OnStart();
  endRotateFlag = false;
  objectTarget->SetRotation(FromEuler({0, 0, startRotate}));
  car->SetPosition(kCarStart);
  audioSource = Get<AudioSource>();
  onBeforeEndDelay.Add(this, &Level32::DriveCarPast);
}

void Level32::DriveCarPast() {
  tween::MoveY(car, kCarEndY, kCarSeconds);
  audioSource->Play();
}

void RotateObject::OnStart() {
  audioSource = Get<AudioSource>();
  audioSource->clip = rotateSound;
  levelBase = FindFirst<Level32>();
  levelBase->onBeforeEndDelay.Add(this, &RotateObject::StopSound);
}

// The haptic is long, and must not outlive a level that is left in the middle of a turn.
void RotateObject::OnDestroy() {
  if (_mouseStart > 0) haptics::StopContinuous();
}

void RotateObject::StopSound() { audioSource->Stop(); }

void RotateObject::SetHaptic() {
  // Strength is sent as a tenth of one more than this, so 0 gives 0.1 and 9 gives 1.0, and 9 wraps
  // to 0.
  currentHaptics = (currentHaptics + 1) % 10;
  if (text) text->text = std::to_string(currentHaptics);
}

void RotateObject::RestartBurst() {
  _mouseStart = 0;
  // One full interval back, so the first frame that turns passes the test against 0 and vibrates
  // at once; the next pulse comes after three more seconds of turning.
  _prevVibrateTime = -kVibrateEvery;
}

void RotateObject::OnPointerDown() {
  if (levelBase->isEndingGame) return;
  audioSource->PlayOneShot(startSound);
  audioSource->Play();
  RestartBurst();
  object()->SetLocalScale(kPressedScale);
}

void RotateObject::OnPointerDrag() {
  if (levelBase->isEndingGame) return;
  timeDrag += Time::Delta();
  if (timeDrag < kTurnSeconds) {
    const Vec2 center = Vec2(Camera::Main()->WorldToScreen(object()->Position()));
    const Vec2 pointer = input::PointerPosition();
    const float angle = Degrees(std::atan2(pointer.y - center.y, pointer.x - center.x));
    // A jump counts for one degree at most: from 10 to 50 the step is 1, not 40. This also tames
    // the first step of a new press, as oldAngle outlives the release.
    const float step = std::clamp(angle - oldAngle, -kMostStep, kMostStep);
    // Volume follows the step, so a finger that holds still makes the loop silent.
    audioSource->volume = std::abs(step);
    if (step != 0) {
      _mouseStart += Time::Delta();
      if (_mouseStart > _prevVibrateTime + kVibrateEvery) {
        haptics::PlayContinuous(static_cast<float>(currentHaptics + 1) * 0.1f, kVibrateSharpness,
                                kVibrateEvery);
        _prevVibrateTime = _mouseStart;
      }
      object()->SetAngle(object()->Angle() + step * rotationSpeed);
      // Takes the whole new angle, so what the clamp cut off is dropped and not caught up later.
      oldAngle = angle;
    }
  } else if (timeDrag > kCycleSeconds) {
    timeDrag = 0;
    audioSource->Play();
    RestartBurst();
  } else {
    audioSource->Stop();
    haptics::StopContinuous();
  }
}

void RotateObject::OnPointerUp() {
  if (levelBase->isEndingGame) return;
  audioSource->Stop();
  object()->SetLocalScale(1);
  timeDrag = 0;
  haptics::StopContinuous();
  // Judged only on release, so the dial may pass the mark during a drag. With endRotate 350 and
  // threadhold 5, letting go at 353 wins and at 355 does not.
  if (std::abs(DeltaAngle(levelBase->endRotate, object()->Angle())) < levelBase->threadhold) {
    tween::Rotate(object(), {0, 0, levelBase->endRotate}, kSettleSeconds);
    levelBase->EndGame();
  }
}

}  // namespace kk::WqScripts
