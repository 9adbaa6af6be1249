/*
 * Turns an upward swipe on the bottle into a physics kick and a tweened turn, with the luck drawn
 * before it leaves the ground. Level6 reads the touch and runs Flip, while Level6Bottle listens
 * for the ground and reports back. Its first contact only opens the game; each later one is judged
 * by the bottle's actual rotation, and either wins or allows another swipe.
 */
#include "levels/tarrow/bottle_flip/bottle_flip.h"

#include <cmath>

#include "core/audio_manager.h"
#include "engine/base/random.h"
#include "engine/haptics/haptics.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk::Tarrow::Game::Level6 {
namespace {

constexpr int kKickMs = 100;
constexpr float kTurn = -360;
constexpr int kTiltFrom = -100, kTiltTo = -51;  // an unlucky flip's lean, in whole degrees
constexpr size_t kHitSound = 0, kLaterLandingSound = 1;

}  // namespace

KK_CLASS(Level6, TarrowLevelBase, gobBottle, sfxBottleRotate, bottleEarse, isGameActive,
         isBottleRotating, rotateTime, beganPosition, beganTime, isTapToBottle, timeSwipeBottle,
         ActiveGameByBottle);
KK_CLASS(Level6Bottle, Component, sfxBottleHitGrounds, isBottleFirstStart, counterBottleHit);

void Level6::OnStart() { TarrowLevelBase::OnStart(); }

void Level6::MoveEvent(Vec2 vPos) { TarrowLevelBase::MoveEvent(vPos); }

void Level6::ActiveGameByBottle() {
  isGameActive = true;
  isBottleRotating = false;
}

void Level6::EndGame() {
  if (isGameActive) TarrowLevelBase::EndGame();
}

void Level6::BeganEvent(Vec2 vPos) {
  TarrowLevelBase::BeganEvent(vPos);
  if (isBottleRotating || !gobTouchSelected) return;
  beganPosition = Vec2(lastMovePost);
  isTapToBottle = true;
  beganTime = Time::Now();
}

void Level6::UpEvent(Vec2 vPos) {
  TarrowLevelBase::UpEvent(vPos);
  if (!isTapToBottle) return;
  // Only the sign matters, since the kick is constant: any upward swipe flips equally hard, and a
  // level or downward one is dropped.
  const float v = (currentMovePost.y - beganPosition.y) / Interval(beganTime, Time::Now());
  if (v <= 0) {
    isTapToBottle = false;
    return;
  }
  StartTask(Flip());
}

Routine Level6::Flip() {
  // Draws from 1 to 14 against the swipes made before this one: at 0 none can win, at 3 three
  // draws in 14 do, from 14 on all do.
  const bool lucky = Random().Range(1, kLuckiest + 1) <= timeSwipeBottle;
  timeSwipeBottle += 1;
  float target = kTurn * static_cast<float>(rotateTime);
  // With rotateTime at 2, a lucky flip ends at -720, upright, and an unlucky one between -820 and
  // -771.
  if (!lucky) target += static_cast<float>(Random().Range(kTiltFrom, kTiltTo + 1));

  AudioManager::PlaySFX(sfxBottleRotate, 1);
  gobBottle->Get<Rigidbody2D>()->AddForce(kKick);

  co_await Delay(kKickMs);
  isBottleRotating = true;
  tween::LocalRotateZ(gobBottle, target, kTurnSeconds, tween::Turn::Whole).Ease(Ease::OutQuad);
  isTapToBottle = false;
}

void Level6Bottle::OnCollisionEnter(const Collision2D& collision) {
  if (collision.object->name != "Ground") {
    AudioManager::PlaySFX(sfxBottleHitGrounds.at(kHitSound), 1);
    return;
  }
  // The first touch of the ground is the bottle settling at the start, so it isn't judged as a
  // landing.
  if (!isBottleFirstStart) {
    isBottleFirstStart = true;
    level6 = StageLevel<Level6>();
    rigidbody2D = Get<Rigidbody2D>();
    level6->ActiveGameByBottle();
  } else {
    Landed();
  }
  if (counterBottleHit == 0) {
    AudioManager::PlaySFX(sfxBottleHitGrounds.at(kHitSound), 1);
    haptics::Play(HapticType::SoftImpact);
  } else {
    AudioManager::PlaySFX(sfxBottleHitGrounds.at(kLaterLandingSound), 1);
  }
  counterBottleHit += 1;
}

void Level6Bottle::Landed() {
  // For a turn about z, the quaternion's z is the sine of half the angle, so 0.1 allows a lean of
  // about 11 degrees. The smallest unlucky lean, 51 degrees, gives about 0.43.
  if (std::abs(object()->Rotation().z) <= kUpright) {
    object()->SetRotation(Quat(1, 0, 0, 0));
    level6->EndGame();
  } else {
    level6->ActiveGameByBottle();
  }
}

}  // namespace kk::Tarrow::Game::Level6
