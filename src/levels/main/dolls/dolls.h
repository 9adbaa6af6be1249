// Dolls on a rainy windowsill are swapped about until they stand by size; then the sun comes out.
#pragma once

#include <vector>

#include "core/level_base.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/pointer/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace kk {

enum class DollNumber { One, Two, Three, Four, Five };

// Where a doll belongs for now. Two dolls that swap places swap both of these.
class Doll : public Component {
 public:
  DollNumber dollNumber = DollNumber::One;  // of the place it owns
  Vec2 initPosition;                        // its home, in the world; taken when it starts

  void SetInitPosition(Vec2 position) { initPosition = position; }
  Vec2 GetInitPosition() const { return initPosition; }
  DollNumber GetDollNumber() const { return dollNumber; }
  void SetDollNumber(DollNumber number) { dollNumber = number; }

 private:
  void OnStart() override;
};

// Carries a doll with the pointer. The scene tells the level through the two events.
class DollController : public Component, public PointerListener {
 public:
  Vec3 mOffset;       // from the pointer to the doll, at the press
  float mZCoord = 0;  // the doll's depth before the camera, at the press
  Event<> OnDrag, OnEndDrag;

 private:
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;

  Vec3 PointerWorld() const;
};

class Level14 : public LevelBase {
 public:
  static inline Ref<Level14> Instance;

  std::vector<Ref<Doll>> dolls;  // in the order that must read smallest to largest, either way
  float dropDistance;            // A dragged doll takes the place of one this near, or nearer.
  AudioClip pickSfx, dropSfx, rainSfx, birdSfx;
  Ref<ParticleSystem> rainParticle;
  Ref<Camera> cam;
  Color sunnyColor;
  int numRateOverTime;  // rain a second as it stops
  Ref<AudioSource> audioSource;
  Ref<ParticleSystem> sunnyParticle;
  Ref<SpriteRenderer> window;  // narrowed on screens taller than 9:16

  bool IsBlock() const { return isBlock_; }

  void SwapDolls(Ref<Doll> choosedoll);
  void EndSwap(Ref<Doll> choosedoll);
  void PlayPickSfx();
  void PlayDropSfx();

 protected:
  void OnCreate() override;

 private:
  void FitWindow();
  void CheckWin();
  Routine Ending();

  bool isBlock_ = false;
  bool ending_ = false;  // Once the sun is on its way, nothing unblocks the dolls.
};

}  // namespace kk
