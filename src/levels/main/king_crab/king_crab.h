// A king crab is laid out on a platter, claw by claw and leg by leg, and served.
#pragma once

#include "core/level_base.h"
#include "engine/particles/particle_system.h"
#include "levels/main/common/slot_controller.h"

namespace kk {

class KingCrabPath : public PieceFlag {};

// A part that jumps up a little when picked, and stays once it is placed.
class KingCrabPathControllers : public SlotController {
 public:
  Ref<KingCrabPath> item;
  Ref<Object> placeholder;
  Ref<Collider2D> coll2D;
  AudioClip placeSfx, pickSfx;
  Event<> OnCheckWin;
  bool IsBlocked = false;

  KingCrabPathControllers()
      : SlotController({.limits = Limits::AboveBanner, .liesTilted = true, .firstLayer = 25}) {}

  Ref<PieceFlag> Flag() const override { return item; }
  Ref<Object> Slot() const override { return placeholder; }

 protected:
  void OnStart() override;

 private:
  static constexpr Vec3 kLift{0, 0.4f, 0};

  bool Blocked() const override { return IsBlocked; }
  Vec3 Lift() const override { return kLift; }
  void OnPick() override;
  void OnDrop() override;
  void OnHit(Tween snap) override;
};

class NewLevel53 : public LevelBase {
 public:
  std::vector<Ref<KingCrabPath>> kingCrabPaths;
  std::vector<Ref<KingCrabPathControllers>> dragDropKingCrabPaths;
  Ref<SpriteRenderer> decoration;  // faded in at the end
  Ref<ParticleSystem> smokeParticle;
  AudioClip eatClip;

 protected:
  void OnStart() override;

 private:
  void CheckWinLevel();
  Routine IEEndGame();
  void PlayParticle();
};

}  // namespace kk
