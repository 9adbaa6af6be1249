// A match is struck on its box until it lights, and held to the statue's torch until that catches:
// then the statue comes alive and the lights go on.
#pragma once

#include <vector>

#include "core/level_base.h"
#include "engine/animation/skeleton.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/contact.h"
#include "engine/pointer/pointer.h"

namespace kk {

class MatchObject;

// Carries the match after the finger.
class DragMatch : public Component, public PointerListener {
 public:
  Vec3 mOffset;       // from the pointer to the match
  float mZCoord = 0;  // the match's depth on the screen
  Event<> OnDrag, OnEndDrag;
  bool IsBlock = false;  // ignores drags and releases; the next press clears it
  Vec3 addOffset;        // added to the grab offset

 protected:
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;

 private:
  Vec3 PointerWorld() const;
};

class Level33 : public LevelBase {
 public:
  static constexpr float kFireReach = 0.5f;  // from the head to the fire
  static constexpr float kReturnSeconds = 0.5f;
  static constexpr float kAwaySeconds = 1;
  static constexpr Vec3 kAwayTo{8, 8, 0};
  static constexpr float kDecorationGap = 0.05f, kMusicDelay = 1;

  Ref<Object> match;
  Ref<MatchObject> matchFire;
  Ref<Object> fire;
  float timeCdValue = 0;  // seconds the lit head must stay at the fire
  Ref<Skeleton> skeAStatue;
  Vec3 initPosMatch;
  AudioClip burnSound;
  float timeCd = 0;
  std::vector<Ref<Object>> decorations;
  Ref<ParticleSystem> glowParticle;
  bool IsBlock = false;  // the ending has begun
  AudioClip musicUSA;

  void OnDragMatch();
  void OnEndDragMatch();

 protected:
  void OnStart() override;

 private:
  Routine Ending();
};

class MatchObject : public Component, public ContactListener2D {
 public:
  static constexpr float kSmokeSeconds = 1, kThrowSeconds = 1, kReturnSeconds = 2;
  static constexpr Vec3 kThrownTo{-8, -8, 0}, kFreshFrom{9, -3.5f, 0};
  static constexpr float kFreshAngle = -55;

  int countTriggerToFire = 5;
  Ref<Skeleton> skeFire;
  AudioClip strikeSound, burnSound;
  Ref<ParticleSystem> vfxSpark;
  float burnTimeValue = 2;
  Ref<Object> matchParent;
  float burnTimeCd = 0;
  Ref<ParticleSystem> vfxSmoke;
  Ref<Object> blackObject;
  int countTrigger = 0;
  bool IsFired = false;
  Vec3 initPosMatchParent;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Ref<Collider2D> other) override;

 private:
  Routine BurnOut();
};

}  // namespace kk
