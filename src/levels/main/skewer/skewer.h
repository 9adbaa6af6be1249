// Foods ride past on three belts; a skewer shot up through them takes three of a kind to the rack.
#pragma once

#include <vector>

#include "core/level_base.h"
#include "engine/animation/animator.h"
#include "engine/physics2d/collider.h"
#include "engine/physics2d/contact.h"
#include "engine/pointer/pointer.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/click_actions.h"
#include "toolkit/conveyer_belt.h"
#include "toolkit/float_range.h"
#include "toolkit/wait_cache.h"

namespace kk {
namespace Level_SkewerFood {
class SkewerStick;
}

class Level61 : public LevelBase {
 public:
  Ref<Object> paw, paw2;                 // Each has an animator among its children.
  float pawX = 6;                        // from the middle, where the poking paw shows
  FloatRange pokableXrange{2.5f, 3.5f};  // world x; mirrored for the middle belt
  std::vector<Ref<ConveyerBelt>> conveyerBelts;
  std::vector<Ref<Object>> skeweredStickAnchors;  // the rack, filled in order
  Ref<Object> prefabStick;
  float pokeDist = 1.2f;  // local x by which a poke knocks a food out of its slot
  std::vector<AudioClip> acPoke, acPokeS;
  float specialSpeedMult = 1.5f;
  Ref<Level_SkewerFood::SkewerStick> currentStick;

  void OnClickStick();
  void SetSteal();
  void OnSkewerCompleted(Ref<Level_SkewerFood::SkewerStick> skewer);

 protected:
  void OnStart() override;

 private:
  void SpawnStick();
  Routine Poke();
};

namespace Level_SkewerFood {

class FoodItem : public Component {
 public:
  std::vector<AudioClip> acCorrectN, acCorrectS;  // a tap that mends, normal and special
  bool bowlSpawned = false;
  Ref<Animator> anim;  // "AddBowlL", "AddBowlR", "RemoveBowl0", "RemoveBowl1"
  Ref<SpriteRenderer> foodHole;
  Ref<Object> beltAnchor;  // the belt slot it belongs to
  bool isSkewered = false;
  Ref<SpriteRenderer> foodRenderer;  // Its sprite's name is the food's kind.
  Ref<ZeroOnClick> zeroOnClick;
  Ref<Collider2D> core;  // off while on a skewer

  void AddBowl();
  void RemoveBowl();
  void PlayAnimSkewer();
  // A tap: puts a knocked food back, or lifts a bowl on the special level.
  void OnTap();

  std::string Kind() const;

 protected:
  void OnStart() override;
};

class SkewerStick : public Component, public ContactListener2D {
 public:
  std::vector<AudioClip> moveSound, skewerSound;
  bool isComplete = false;
  Ref<Level61> level;
  std::vector<Ref<FoodItem>> skeweringFoods;
  Ref<Collider2D> skewerCollider;          // a trigger
  std::vector<Ref<Object>> skewerAnchors;  // in threading order
  Vec3 startPos, endPos;
  float minSwipeDistance = 1;  // world units
  bool isMovingBack = false, isMovingUp = false;
  const Wait* w1 = &WaitForSecondCache::Get(0.3f);  // before it slides back down

  // The heights it rests at and rises to, in world units.
  static constexpr float kRestY = -4, kTopY = 8;

  void OnSwipeUp();
  void MoveBack();
  void CheckSkeweredFoods();

 protected:
  void OnUpdate() override;
  void OnTriggerEnter(Ref<Collider2D> other) override;

 private:
  Routine MovingBack();
};

}  // namespace Level_SkewerFood
}  // namespace kk
