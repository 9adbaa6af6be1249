/*
 * Throws a ball once a swipe on the ground plane is long enough, and counts the balls that enter
 * the goal's trigger. OnUpdate moves the goal, measures the swipe and replaces the ball on
 * release; OnTriggerEnter scores and ends the level. They share currentCount, which also speeds up
 * the goal, and currentDelayTime, which spaces out the goals.
 */
#include "levels/main/ball_flick/ball_flick.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "levels/main/common/plane_pointer.h"

namespace kk::WqScripts {

KK_CLASS(Level37, LevelBase, target, speedTarget, limitXLeft, limitXRight, ballObject, speed,
         throwSound, correctSound, targetCount, startPoint, delayTime);

void Level37::OnStart() {
  LevelBase::OnStart();
  NewBall();
  audioSource = Get<AudioSource>();
}

void Level37::NewBall() {
  currentBall = Instantiate(ballObject, startPoint, Quat(1, 0, 0, 0));
  currentRigidbody = currentBall->GetInChildren<Rigidbody3D>();
}

Vec3 Level37::GetMouseAsWorldPoint() const { return PointerOnPlane(mZCoord); }

void Level37::OnUpdate() {
  if (isEndingGame) return;
  if (currentDelayTime > 0) currentDelayTime -= Time::Delta();

  if (targetCount > 1) {
    const float x = target->Position().x;
    // The direction is set rather than flipped, so a goal that overshoots a limit for several
    // frames still heads back.
    if (x >= limitXRight) {
      direction = -1;
    } else if (x <= limitXLeft) {
      direction = 1;
    }
    target->Translate(
        {speedTarget * direction * static_cast<float>(currentCount + 1) * Time::Delta(), 0, 0});
  }

  if (input::PointerPressed()) {
    mZCoord = Camera::Main()->DepthOf(object()->Position());
    startDragPoint = GetMouseAsWorldPoint();
  }

  if (!isDragging) {
    const Vec3 d = GetMouseAsWorldPoint() - startDragPoint;
    const float length = Length(d);
    // Returning here also skips the release below, so a press that threw nothing keeps its ball.
    if (!(input::PointerHeld() && currentBall && length > kSwipe)) return;
    const Vec3 force = d.x * speed.x * Vec3(1, 0, 0) +
                       std::min(d.z * speed.y, kMostLift) * Vec3(0, 1, 0) +
                       std::clamp(length, kShortest, kLongest) * speed.z * Vec3(0, 0, 1);
    currentRigidbody->AddForce(force);
    audioSource->volume = std::min(Length(force) / 1000, 1.f);
    audioSource->PlayOneShot(throwSound);
    isDragging = true;
  }

  if (input::PointerReleased()) {
    Destroy(currentBall, kBallSeconds);
    NewBall();
    isDragging = false;
  }
}

void Level37::OnTriggerEnter(Ref<Collider3D> other) {
  if (currentDelayTime > 0) return;
  const Ref<Rigidbody3D> body = other->AttachedBody();
  // The collider may sit on a child of the ball, so the tag is read from the object that carries
  // the body.
  const Ref<Object> thing = body ? body->object() : other->object();
  if (thing->tag != "Player") return;

  ++currentCount;
  audioSource->PlayOneShot(correctSound);
  currentDelayTime = delayTime;
  if (currentCount >= targetCount) EndGame();
}

}  // namespace kk::WqScripts
