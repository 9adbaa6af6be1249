/*
 * Bubbles are made up front, parked far off, and shown one at a time with random place, size,
 * speed and colour. Each drifts without a collider until it is in view, and from then on claws and
 * elbows can strike it. A strike travels from the hand's collision event through the level to the
 * bubble's health, and the last of that health calls back to the level, which removes the bubble.
 * The list of bubbles counts those still waiting as well, so the level ends only when it is empty.
 * Each frame the level also eases both hands towards the finger or their resting places.
 */
#include "levels/plinkora/bubbles/bubbles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/scene/time.h"

namespace kk::Plinkora::Levels::PokeBubble {

KK_CLASS(Bubble, Component, spriteRenderer, rb, bubbleCollider, animScaleAmplitude,
         animScaleFrequency, animScaleDecay, brownMotionRandomForce);
KK_CLASS(LevelPokeBubble, LevelBase, bubblePrefab, bubbleCount, bubbleSpeedRange, bubbleRadiusRange,
         delaySpawnBubble, areaSpawnBubble, velocityMainAngle, velocityAngleRange,
         mapBubbleSizeToHP, bubbleColor, handTransformLeft, handTransformRight, handPositionNotUse,
         handRotationNotUse, mapHandPositionYToHandRotation, lerpHandPosition, clampHandPosX,
         sfxHandAppear, sfxHandAppearPitchRange, durationBlockPlaySfxHandAppear,
         numTouchBlockPlaySfxHandAppear, claws, elbows, clawDamage, elbowDamage, audioSource,
         sfxBubbleCreate, volumeScaleSfxBubbleCreate, sfxBubbleCreatePitchRange,
         hapticOnBubbleCreated, sfxBubblePopped, sfxBubblePoppedPitchRange, hapticOnBubblePopped,
         vfxBubblePopped, hapticHandCollideBubble, sfxHandCollideBubble, delayEndLevel);

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

float Between(Vec2 range) { return Random().Range(range.x, range.y); }

}  // namespace

// --- A bubble ---

float Bubble::TimeOffsetFor(float stretch, float amplitude, float frequency) {
  // Without a wobble there is nothing to match, and zero would be divided by.
  if (amplitude == 0 || frequency == 0) return 0;
  // A stretch a hair past the amplitude, from rounding, would have no arcsine.
  float phase = std::asin(std::clamp(stretch / amplitude, -1.f, 1.f));
  // The arcsine gives a quarter turn either side of zero, and a full turn added to a negative
  // phase keeps the offset from going below zero. At amplitude 0.1 and frequency 1, a stretch of
  // 0.05 gives about 0.52 s and one of -0.05 gives -0.52 + 6.28 = 5.76 s. Both lie where the sine
  // is rising.
  if (phase < 0) phase += kTurn;
  return phase / frequency;
}

void Bubble::SetUp() {
  rb->simulated = false;
  bubbleCollider->SetEnabled(false);
  _timeOffset = 0;
  _currentStretch = 0;
  // The wobble is timed from the clock's zero until the first bump, so a bubble can already sway
  // before anything touches it.
  _lastTimeCollide = 0;
}

void Bubble::Show(Vec2 position, float scale, float hp, Color color, Vec2 velocity,
                  std::function<void(Ref<Bubble>)> onPopped) {
  _hp = hp;
  _onPopped = std::move(onPopped);
  object()->SetLocalPosition(Vec3(position, 0));
  object()->SetLocalRotation(Quat(1, 0, 0, 0));
  // The resting size is kept apart from the object's scale, which the wobble overwrites each
  // frame.
  _scale = scale;
  object()->SetLocalScale(scale);
  spriteRenderer->color = color;
  rb->simulated = true;
  // Object and body are both placed, so that the simulation starts from the same spot as the
  // picture.
  rb->SetPosition(position);
  rb->SetVelocity(velocity);
  Start(WaitUntilInView());
}

Routine Bubble::WaitUntilInView() {
  for (;;) {
    // The camera is looked up on each pass, so the wait goes on while there is none and follows a
    // change in its size.
    const Ref<Camera> camera = Camera::Main();
    if (camera) {
      const float halfHeight = camera->orthographicSize;
      const float halfWidth = halfHeight * camera->Aspect();
      const float radius = bubbleCollider->Radius();
      const Vec2 at = object()->Position2D();
      // The whole circle must fit, measured from the world's origin. With a half height of 5, an
      // aspect of 0.5 and a radius of 0.5, the centre must lie within 2 sideways and 4.5 up or
      // down.
      if (std::abs(at.x) <= halfWidth - radius && std::abs(at.y) <= halfHeight - radius) break;
    }
    co_await NextFrame();
  }
  bubbleCollider->SetEnabled(true);
}

void Bubble::OnPhysicsStep() {
  // No pushes before the collider is on, so a new bubble keeps to the velocity it was given while
  // it comes into view.
  if (!bubbleCollider->Enabled() || !rb->simulated) return;
  const float low = std::min(brownMotionRandomForce.x, brownMotionRandomForce.y);
  const float high = std::max(brownMotionRandomForce.x, brownMotionRandomForce.y);
  rb->AddForce(Random().InsideUnitCircle() * Random().Range(low, high));
}

void Bubble::OnUpdate() {
  const float t = Time::Now() - _lastTimeCollide;
  // Right after a bump t is 0, the decay factor is 1 and the offset alone sets the sine, so the
  // stretch carries on from its old value while the swing regains its full amplitude.
  _currentStretch = animScaleAmplitude * std::exp(-animScaleDecay * t) *
                    std::sin(animScaleFrequency * (t + _timeOffset));
  // What is gained in width is lost in height: scale 2 with a stretch of 0.1 gives 2.2 by 1.8.
  // Working from the resting size keeps the changes from piling up over frames.
  object()->SetLocalScale(
      Vec3(_scale * (1 + _currentStretch), _scale * (1 - _currentStretch), _scale));
}

void Bubble::OnCollisionEnter(const Collision2D& /*collision*/) {
  _lastTimeCollide = Time::Now();
  // The stretch is the one last drawn. One of 0.03 in a nearly faded wobble becomes the starting
  // point of a fresh one, so the outline does not jump.
  _timeOffset = TimeOffsetFor(_currentStretch, animScaleAmplitude, animScaleFrequency);
}

void Bubble::Damage(float damage) {
  _hp -= damage;
  if (_hp > 0 || !_onPopped) return;
  // Taking the callback out first makes a bubble pop once, however many more hits land, and keeps
  // the callback alive while it destroys the bubble that held it.
  const auto popped = std::exchange(_onPopped, nullptr);
  popped(this);
}

// --- The level ---

void LevelPokeBubble::OnStart() {
  LevelBase::OnStart();
  // Claws and elbows share one handler and differ in damage: by default a bubble with 3 health
  // takes three claw hits or six from an elbow.
  for (const Ref<ForwardCollision2DEvent> claw : claws) {
    claw->onCollisionEnter.Add(this,
                               [this](const Collision2D& hit) { OnHandHit(hit, clawDamage); });
  }
  for (const Ref<ForwardCollision2DEvent> elbow : elbows) {
    elbow->onCollisionEnter.Add(this,
                                [this](const Collision2D& hit) { OnHandHit(hit, elbowDamage); });
  }
  _countTouchFropmLastPlaySfxHandAppear = 0;
  _lastTimePlaySfxHandAppear = 0;

  _bubbles.clear();
  for (int i = 0; i < bubbleCount; ++i) {
    const Ref<Bubble> bubble = Instantiate(bubblePrefab, Vec3(0, 9999, -1), Quat(1, 0, 0, 0));
    bubble->SetUp();
    _bubbles.push_back(bubble);
  }
  Start(SpawnBubbles());
}

Routine LevelPokeBubble::SpawnBubbles() {
  // Pops erase from the list while this routine sleeps, which would spoil an iterator into it, so
  // it walks a copy. The first bubble comes without a wait; ten bubbles at 0.5 s are all out after
  // 4.5 s.
  const std::vector<Ref<Bubble>> waiting = _bubbles;
  for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) {
    if (it != waiting.rbegin()) co_await Seconds(delaySpawnBubble);
    ShowBubble(*it);
  }
}

void LevelPokeBubble::ShowBubble(Ref<Bubble> bubble) {
  const Rect& area = areaSpawnBubble;
  const Vec2 at(area.x + Random().Range(0.f, area.width),
                area.y + Random().Range(0.f, area.height));
  const float scale = Between(bubbleRadiusRange);
  // The default curve falls from 10 at scale 0 to 1 at scale 3, so scale 1 gets 7 health and scale
  // 2 gets 4.
  const float hp = mapBubbleSizeToHP.Evaluate(scale);

  // The range is the full width of the fan: a main angle of 90 with a range of 60 gives 60 to 120
  // degrees.
  const float half = velocityAngleRange / 2;
  const float angle = Radians(Random().Range(velocityMainAngle - half, velocityMainAngle + half));
  const Vec2 velocity = Vec2(std::cos(angle), std::sin(angle)) * Between(bubbleSpeedRange);
  const Color color = bubbleColor.Evaluate(Random().Range(0.f, 1.f));

  bubble->Show(at, scale, hp, color, velocity, [this](Ref<Bubble> gone) { OnBubblePopped(gone); });
  PlayPitched(audioSource, sfxBubbleCreate, sfxBubbleCreatePitchRange, volumeScaleSfxBubbleCreate);
  haptics::Play(hapticOnBubbleCreated);
}

void LevelPokeBubble::OnBubblePopped(Ref<Bubble> bubble) {
  const auto listed = std::ranges::find(_bubbles, bubble);
  if (listed == _bubbles.end()) return;
  _bubbles.erase(listed);
  // Place and size are read before the bubble is destroyed, as the burst effect below needs them.
  const Vec2 at = bubble->object()->Position2D();
  const float scale = bubble->Scale();
  Destroy(bubble->object());

  if (!sfxBubblePopped.empty()) {
    const auto pick = Random().Range(0, static_cast<int>(sfxBubblePopped.size()));
    PlayPitched(audioSource, sfxBubblePopped[pick], sfxBubblePoppedPitchRange);
  }
  haptics::Play(hapticOnBubblePopped);
  if (vfxBubblePopped) {
    vfxBubblePopped->object()->SetPosition(at);
    vfxBubblePopped->object()->SetLocalScale(scale);
    vfxBubblePopped->Play();
  }
  if (_bubbles.empty()) EndGameAfter(this, delayEndLevel);
}

void LevelPokeBubble::OnHandHit(const Collision2D& collision, float damage) {
  // Hands also touch things that are not bubbles; those make no sound and take no damage.
  const Ref<Bubble> bubble = collision.object ? collision.object->Get<Bubble>() : nullptr;
  if (!bubble) return;
  haptics::Play(hapticHandCollideBubble);
  audioSource->PlayOneShot(sfxHandCollideBubble);
  // Damage comes last because it may pop and destroy the bubble.
  bubble->Damage(damage);
}

// A burst of presses stays quiet after its first sound, though every so many presses still speak.
void LevelPokeBubble::OnPress(Vec2 finger) {
  // The hand is chosen at the press and kept while the finger is held, even if it crosses the
  // middle. A press at exactly 0 goes to the left hand.
  _isUseRightHand = finger.x > 0;
  const float now = Time::Now();
  // With the defaults, of quick presses 0.1 s apart the first sounds, the next three are silent
  // and the fifth sounds again.
  if (now - _lastTimePlaySfxHandAppear > durationBlockPlaySfxHandAppear ||
      _countTouchFropmLastPlaySfxHandAppear >= numTouchBlockPlaySfxHandAppear) {
    _lastTimePlaySfxHandAppear = now;
    _countTouchFropmLastPlaySfxHandAppear = 0;
    PlayPitched(audioSource, sfxHandAppear, sfxHandAppearPitchRange);
  } else {
    ++_countTouchFropmLastPlaySfxHandAppear;
  }
}

void LevelPokeBubble::OnUpdate() {
  LevelBase::OnUpdate();
  // Both targets start at rest each frame, so a hand goes home by itself once the finger lifts or
  // the game is ending.
  const Vec2 rest(handPositionNotUse.x, handPositionNotUse.y);
  Vec2 rightTarget = rest, leftTarget(-rest.x, rest.y);
  float rightAngle = handRotationNotUse, leftAngle = -handRotationNotUse;

  const Ref<Camera> camera = Camera::Main();
  if (!isEndingGame && camera) {
    const Vec2 finger = camera->ScreenToWorld(input::PointerPosition());
    // The press is handled before the hold, so the right hand is already chosen in the frame the
    // finger lands.
    if (input::PointerPressed()) OnPress(finger);
    if (input::PointerHeld()) {
      const float angle = mapHandPositionYToHandRotation.Evaluate(finger.y);
      if (_isUseRightHand) {
        // With a limit of 0.5, a finger at -1 leaves the right hand at 0.5, and the left hand
        // likewise stops at -0.5.
        rightTarget = Vec2(std::max(finger.x, clampHandPosX), finger.y);
        rightAngle = angle;
      } else {
        leftTarget = Vec2(std::min(finger.x, -clampHandPosX), finger.y);
        leftAngle = -angle;
      }
    }
  }
  MoveHand(handTransformRight, rightTarget, rightAngle);
  MoveHand(handTransformLeft, leftTarget, leftAngle);
}

void LevelPokeBubble::OnDrawGuides() {
  const Rect& area = areaSpawnBubble;
  // The area is stored by its corner but drawn by its centre, hence the halves.
  guides::WireBox(Vec3(area.x + area.width / 2, area.y + area.height / 2, 0),
                  Vec3(area.width, area.height, 0));
}

// A hand on a body is moved through it, so that what it strikes feels the blow.
void LevelPokeBubble::MoveHand(Ref<Object> hand, Vec2 target, float angle) {
  if (!hand) return;
  const Vec3 from = hand->Position();
  // Each frame covers a share of what is left, so the hand slows as it nears: at 0.1, about 35% of
  // the way remains after ten frames. The pace therefore follows the frame rate.
  const Vec3 to = from + (Vec3(target, 0) - from) * lerpHandPosition;
  const Quat turn = Slerp(hand->Rotation(), RotationZ(angle), lerpHandPosition);
  const Ref<Rigidbody2D> body = hand->Get<Rigidbody2D>();
  if (body && body->IsKinematic() && body->IsSimulated()) {
    body->MovePosition(Vec2(to));
    body->MoveRotation(ToEuler(turn).z);
  } else {
    hand->SetPosition(to);
    hand->SetRotation(turn);
  }
}

}  // namespace kk::Plinkora::Levels::PokeBubble
