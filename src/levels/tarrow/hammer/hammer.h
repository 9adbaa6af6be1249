// A small and a large hammer lie on the workbench beside a screw standing in a block of wood.
// Lifted and let go, a hammer is thrown down the harder the higher it was; a hard blow drives the
// screw a little way in, until its head is flush.
#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/physics2d/collider.h"
#include "engine/physics2d/contact.h"
#include "engine/physics2d/joint.h"
#include "engine/render/sprite_renderer.h"
#include "levels/tarrow/common/tarrow_level_base.h"

namespace kk::Tarrow::Game::Level3 {

enum class HammerSize { Small = 0, Large = 1 };

class Level3 : public TarrowLevelBase {
 public:
  static constexpr float kDrivenBelow = -7;  // the screw's y once it is home

  std::vector<Ref<Object>> hammers;  // by HammerSize
  Ref<ParticleSystem> fxFireHit;
  Vec2 hammerPostDrop;
  int hammerSelected = -1;

  void DeactiveTouch();
  void FireHit(Vec2 pos);
  void BreakSeleted();

 protected:
  void BeganEvent(Vec2 vPos) override;
  void MoveEvent(Vec2 vPos) override;
  void UpEvent(Vec2 vPos) override;
};

class Level3HammerControll : public Component, public ContactListener2D {
 public:
  static constexpr float kLargeForce = -7000, kSmallForce = -4000;  // by height over the screw
  static constexpr float kLargeFloor = -4.2f, kSmallFloor = -4.1f;  // the lowest y of each
  static constexpr float kBlowAtLeast = -1000;  // what a hammer must carry to push the other

  HammerSize hammerSize = HammerSize::Small;
  AudioClip sfxHammerPutDown, sfxHammerHitHammer;
  Ref<BoxCollider2D> collider2D;
  Ref<SpriteRenderer> sprHammer;
  Ref<TargetJoint2D> targetJoint2D;
  bool isHammerActive = false;
  float force = 0;
  bool isCanPushForce = true;

  void ActiveHammerRigid(bool isActived);
  void ActiveHammer();
  void PushForce(float pushed);
  void BlockBackForce();
  bool IsCanPushForce() const { return isCanPushForce; }
  void DeactiveJoin();

  // The answer of a blow that lands: a thud in the hand and a shake of the camera.
  static void HitFeedback(float strength);

 protected:
  void OnUpdate() override;
  void OnCollisionEnter(const Collision2D& collision) override;

 private:
  Routine AllowPushAgain();
};

class Level3Screw : public Component, public ContactListener2D {
 public:
  static constexpr float kDriveAtLeast = 4000;  // the blow that moves the screw
  static constexpr float kDrivePerForce = 0.000006f;
  static constexpr float kPushedLowest = -6.9f;  // a push from a resting hammer stops here

  std::vector<AudioClip> sfxHammerHit1;  // 0 and 1
  AudioClip sfxHammerHit2;

 protected:
  void OnCollisionEnter(const Collision2D& collision) override;
  void OnCollisionStay(const Collision2D& collision) override;

 private:
  void Hit(const Collision2D& collision, bool pushed);
  void CheckDriven();
};

}  // namespace kk::Tarrow::Game::Level3
