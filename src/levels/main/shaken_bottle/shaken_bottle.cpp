/*
 * Shaking raises a pressure that pushes the cork up until it flies. OnUpdate drives it all: it
 * measures how far the bottle moved this frame, turns that into sound, pressure, cork height and
 * particle rates, and calls PopCork when the pressure is nearly full. From then on isEndingGame
 * switches the same loop from lifting the cork to sliding the bottle back to the middle.
 */
#include "levels/main/shaken_bottle/shaken_bottle.h"

#include <algorithm>
#include <cmath>

#include "core/audio_manager.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "toolkit/random_picks.h"

namespace kk {
namespace {

constexpr float kShaking = 0.1f;  // units moved in a frame that count as shaking
constexpr float kHomeSpeed = 10;  // a second: the share of the way back to the middle
constexpr float kCorkLift = 15;   // impulse, up
constexpr float kCorkSideways = 0.05f;
constexpr int kCorkSpin = 20;  // impulse torque, a whole number in [-20, 20)
constexpr float kCorkShrinkSeconds = 2;
constexpr float kBubblesPerUnit = 10, kHazePerPressure = 5;

}  // namespace

KK_CLASS(Level8, LevelBase, dragger, dragCol, fxAmbient, fxBubble, fxAmbientEM, fxBubbleEM, bottle,
         bottleRB, bottleVelocity, bottleLastPosition, maxCorkLocalY, corkRB, pressure, maxPressure,
         pressureIncreaseRate, pressureDecreaseRate, fxPop, acPop, acSpray, acShake, asrcShake,
         shakePitch, shakeSoundThreshold, lastShakeSoundTime, shakeSoundInterval, char1, char2);

void Level8::OnStart() {
  LevelBase::OnStart();
  fxAmbientEM = fxAmbient;
  fxBubbleEM = fxBubble;
  fxAmbientEM->rate = 0;
  fxBubbleEM->rate = 0;
  // Without this the first frame would measure from the origin and take the bottle's own place for
  // a shake.
  bottleLastPosition = bottle->Position();
}

void Level8::OnUpdate() {
  LevelBase::OnUpdate();
  const Vec3 position = bottle->Position();
  // A distance per frame, not per second: at 60 frames a second, the 0.1 of kShaking is 6 units a
  // second.
  bottleVelocity = Length(position - bottleLastPosition);
  bottleLastPosition = position;

  if (bottleVelocity > shakeSoundThreshold &&
      Time::Now() > lastShakeSoundTime + shakeSoundInterval && !acShake.empty()) {
    asrcShake->pitch = shakePitch.GetRandomWithin();
    asrcShake->PlayOneShot(QxExtensionMethods::GetRandomElement(acShake));
    lastShakeSoundTime = Time::Now();
  }

  if (bottleVelocity > kShaking) {
    // With a rate of 10, moving 0.5 units in each frame adds 5 a second, and 2 units adds 20.
    pressure += Time::Delta() * pressureIncreaseRate * bottleVelocity;
  } else if (!isEndingGame) {
    pressure -= Time::Delta() * pressureDecreaseRate;
  }
  pressure = std::clamp(pressure, 0.f, maxPressure);

  if (!isEndingGame) {
    const Ref<Object> cork = corkRB->object();
    Vec3 local = cork->LocalPosition();
    // At 50 of 100 the cork stands at 0.222. This stops once the game is ending, as physics moves
    // the cork by then.
    local.y = maxCorkLocalY * std::clamp(pressure / maxPressure, 0.f, 1.f);
    cork->SetLocalPosition(local);
  } else {
    Vec3 local = bottle->LocalPosition();
    // A frame of 1/60 second covers a sixth of what is left; the clamp keeps a long frame from
    // overshooting the middle.
    local.x += (0 - local.x) * std::clamp(Time::Delta() * kHomeSpeed, 0.f, 1.f);
    bottle->SetLocalPosition(local);
  }

  if (pressure >= maxPressure - 1 && !isEndingGame) PopCork();

  // Rounded half to even, as the rates are whole numbers of particles a second.
  fxBubbleEM->rate = std::nearbyint(bottleVelocity * kBubblesPerUnit);
  fxAmbientEM->rate = std::nearbyint(pressure * kHazePerPressure);
}

void Level8::PopCork() {
  // The drag has to end here, or it would pull against the slide home in OnUpdate.
  dragger->OnDragStop();
  dragger->SetEnabled(false);

  // A kinematic body ignores forces, so this comes before the impulses.
  corkRB->SetKinematic(false);
  const float sideways = Random().Range(-kCorkSideways, kCorkSideways);
  // Sideways is a share of the lift, at most 0.05 * 15 = 0.75 either way.
  corkRB->AddForce({sideways * kCorkLift, kCorkLift}, ForceMode::Impulse);
  corkRB->AddTorque(static_cast<float>(Random().Range(-kCorkSpin, kCorkSpin)), ForceMode::Impulse);
  tween::Scale(corkRB->object(), 0.5f, kCorkShrinkSeconds);

  AudioManager::PlaySFX(acPop);
  AudioManager::PlaySFX(acSpray);
  if (fxPop) fxPop->Play();
  char1->state.SetAnimation(0, "char1_cheer", false);
  char1->state.AddAnimation(0, "char1_cheer_idle", true);
  char2->state.SetAnimation(0, "char2_cheer", false);
  char2->state.AddAnimation(0, "char2_cheer_idle", true);
  EndGame();
}

}  // namespace kk
