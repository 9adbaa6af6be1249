// A bottle stands on a picnic blanket. Swiped upward, it is kicked into the air and turns; it lands
// upright or on its side, and an upright landing wins. Each swipe is luckier than the one before.
#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/physics2d/contact.h"
#include "engine/physics2d/rigidbody.h"
#include "levels/tarrow/common/tarrow_level_base.h"

namespace kk::Tarrow::Game::Level6 {

class Level6 : public TarrowLevelBase {
 public:
  static constexpr int kLuckiest = 14;  // from this many swipes on, every one is lucky
  static constexpr Vec2 kKick{0, 300800};
  static constexpr float kTurnSeconds = 1.5f;

  Ref<Object> gobBottle;
  AudioClip sfxBottleRotate;
  Curve bottleEarse;
  bool isGameActive = false;  // the bottle has reached the ground
  bool isBottleRotating = false;
  int rotateTime = 0;  // whole turns in a flip
  Vec2 beganPosition;
  float beganTime = 0;
  bool isTapToBottle = false;
  int timeSwipeBottle = 0;

  void ActiveGameByBottle();
  // Honoured once the bottle has reached the ground, and not before: a skip too.
  void EndGame() override;

 protected:
  void OnStart() override;
  void BeganEvent(Vec2 vPos) override;
  void MoveEvent(Vec2 vPos) override;
  void UpEvent(Vec2 vPos) override;

 private:
  Routine Flip();
};

class Level6Bottle : public Component, public ContactListener2D {
 public:
  static constexpr float kUpright = 0.1f;  // the most of the rotation's z that stands

  std::vector<AudioClip> sfxBottleHitGrounds;  // 0: on anything, and the first landing; 1: later
  Ref<Level6> level6;
  bool isBottleFirstStart = false;
  Ref<Rigidbody2D> rigidbody2D;
  int counterBottleHit = 0;

 protected:
  void OnCollisionEnter(const Collision2D& collision) override;

 private:
  void Landed();
};

}  // namespace kk::Tarrow::Game::Level6
