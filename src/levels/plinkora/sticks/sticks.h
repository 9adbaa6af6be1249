// Pick-up sticks: a heap is dropped at random, and only a stick with nothing lying on it can be
// taken. A covered one wobbles, with those on it.
#pragma once

#include <functional>

#include "engine/particles/particle_system.h"
#include "engine/physics2d/collider.h"
#include "engine/pointer/pointer.h"
#include "engine/render/guides.h"
#include "engine/tween/tween.h"
#include "levels/plinkora/common/contract.h"

namespace kk::Plinkora::Levels::PickMessyStick {

class Stick : public Component, public PointerListener {
 public:
  Ref<BoxCollider2D> boxCollider2D;        // for taps and for what it overlaps
  std::vector<Ref<Stick>> listStickBelow;  // the sticks it lies on
  std::vector<Ref<Stick>> listStickAbove;  // the sticks lying on it
  float shakeDuration = 0.5f;
  float shakeStrength = 0.02f;       // its wobble when it is tapped while covered
  float shakeStrengthAbove = 0.01f;  // the wobble of those on it then

  bool IsPicked() const { return isPicked_; }

  std::function<void(Ref<Stick>)> _onPicked, _onClickFail;

  // Laid anew: nothing known about its neighbours yet.
  void Reset();
  void Shake(float strength);

 protected:
  void OnPointerDown() override;

 private:
  bool isPicked_ = false;
  Tween _tweenShake;
};

class LevelPickMessyStick : public LevelBase, public GuideDrawer {
 public:
  int numStick = 15;
  std::vector<Ref<Stick>> prefabsStick;  // each stick copies one of them
  std::vector<Ref<Stick>> _sticks;       // those not yet taken
  float extrudeInteractRadius = 0.5f;    // how far the touch area reaches past each stick
  Rect rectStickSpawn{-2.5f, -4, 5, 8};  // where stick centres go
  Vec2 stickZPosRange{10, 0};            // from the first stick's z to the last's
  Vec2 stickScaleMulRange{1, 1};
  bool _isInitingGame = false;
  Ref<AudioSource> audioSource;

  float durationPickToCenter = 1;
  float scaleMulPickToCenter = 1.1f;
  Vec3 positionOffsetPick{0, -1, 0};
  bool isDoRotateStraight = true;
  Ease easePickToCenter = Ease::OutQuad;
  Ref<ParticleSystem> vfxPick;
  AudioClip sfxPick;
  Vec2 sfxPickRandomPitch{0.9f, 1.1f};
  HapticType hapticPick = HapticType::Selection;
  AudioClip sfxPickFail;
  Vec2 sfxPickFailRandomPitch{0.9f, 1.1f};
  HapticType hapticPickFail = HapticType::Selection;

  float delayBeforeFlyOut = 0.5f;
  float durationFlyOut = 1;
  float scaleMulFlyOut = 1;
  Vec3 positionOffsetFlyOut{0, 40, 0};
  Ease easeFlyOut = Ease::InBack;
  AudioClip sfxFlyOut;
  Vec2 sfxFlyOutRandomPitch{0.9f, 1.1f};
  HapticType hapticFlyOut = HapticType::Selection;
  float delayEndGame = 1;

  int pickedSortingOrder = 100;  // a taken stick is drawn over the heap as it leaves

 protected:
  void OnStart() override;
  void OnDrawGuides() override;  // where the sticks may lie

 private:
  Routine LayOut();
  void OnPickedStick(Ref<Stick> stick);
  void OnClickFail(Ref<Stick> stick);
  void TakeAway(Ref<Stick> stick);
};

}  // namespace kk::Plinkora::Levels::PickMessyStick
