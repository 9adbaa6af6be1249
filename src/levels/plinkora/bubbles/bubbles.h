// Soap bubbles drift about the room, and a cat's paw reaches for the finger to pop them. Small
// bubbles take more pokes than big ones; the room is clear once the last has popped.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/physics2d/contact.h"
#include "engine/physics2d/rigidbody.h"
#include "engine/render/guides.h"
#include "engine/render/sprite_renderer.h"
#include "levels/plinkora/common/contract.h"
#include "utilities/contact_forwarders.h"

namespace kk::Plinkora::Levels::PokeBubble {

// A bubble squashes and stretches after each bump, restarting from the stretch it had, and floats
// on small random pushes. Until it is wholly in view it meets nothing.
class Bubble : public Component, public ContactListener2D {
 public:
  Ref<SpriteRenderer> spriteRenderer;
  Ref<Rigidbody2D> rb;
  Ref<CircleCollider2D> bubbleCollider;
  float animScaleAmplitude = 0.1f;    // of the wobble
  float animScaleFrequency = 1;       // of the wobble, radians a second
  float animScaleDecay = 0.1f;        // of the wobble, a second
  Vec2 brownMotionRandomForce{1, 0};  // strength of the pushes, either way round

  float Scale() const { return _scale; }
  float HP() const { return _hp; }
  float CurrentStretch() const { return _currentStretch; }

  // Hidden, still and untouchable, until it is shown.
  void SetUp();
  void Show(Vec2 position, float scale, float hp, Color color, Vec2 velocity,
            std::function<void(Ref<Bubble>)> onPopped);
  void Damage(float damage);

  // The time into the wobble at which it has that stretch, rising or falling as the sine does.
  static float TimeOffsetFor(float stretch, float amplitude, float frequency);

 protected:
  void OnPhysicsStep() override;
  void OnUpdate() override;
  void OnCollisionEnter(const Collision2D& collision) override;

 private:
  Routine WaitUntilInView();

  float _scale = 1, _hp = 1;
  float _lastTimeCollide = 0, _timeOffset = 0, _currentStretch = 0;
  std::function<void(Ref<Bubble>)> _onPopped;
};

// Shows designers where bubbles are blown.
class LevelPokeBubble : public LevelBase, public GuideDrawer {
 public:
  Ref<Bubble> bubblePrefab;
  int bubbleCount = 10;
  Vec2 bubbleSpeedRange{1, 7};
  Vec2 bubbleRadiusRange{1, 3};  // of the scale
  float delaySpawnBubble = 0.5f;
  Rect areaSpawnBubble{-1, -1, 2, 2};
  float velocityMainAngle = 0;     // degrees
  float velocityAngleRange = 360;  // degrees, all of it
  Curve mapBubbleSizeToHP = Curve::Linear(0, 10, 3, 1);
  Gradient bubbleColor;

  std::vector<Ref<Bubble>> _bubbles;  // not yet popped

  Ref<Object> handTransformLeft, handTransformRight;
  Vec3 handPositionNotUse;  // of the right hand; the left rests mirrored
  float handRotationNotUse = 0;
  Curve mapHandPositionYToHandRotation = Curve::Linear(0, 0, 1, 1);
  float lerpHandPosition = 0.1f;  // of the way, each frame
  float clampHandPosX = 0;        // each hand keeps to its own side of it
  bool _isUseRightHand = false;

  AudioClip sfxHandAppear;
  Vec2 sfxHandAppearPitchRange{0.8f, 1.2f};
  float durationBlockPlaySfxHandAppear = 0.5f;
  int numTouchBlockPlaySfxHandAppear = 3;
  int _countTouchFropmLastPlaySfxHandAppear = 0;
  float _lastTimePlaySfxHandAppear = 0;

  std::vector<Ref<ForwardCollision2DEvent>> claws, elbows;
  float clawDamage = 1;
  float elbowDamage = 0.5f;

  Ref<AudioSource> audioSource;
  AudioClip sfxBubbleCreate;
  float volumeScaleSfxBubbleCreate = 1;
  Vec2 sfxBubbleCreatePitchRange{0.8f, 1.2f};
  HapticType hapticOnBubbleCreated = HapticType::Selection;
  std::vector<AudioClip> sfxBubblePopped;
  Vec2 sfxBubblePoppedPitchRange{0.8f, 1.2f};
  HapticType hapticOnBubblePopped = HapticType::Selection;
  Ref<ParticleSystem> vfxBubblePopped;
  HapticType hapticHandCollideBubble = HapticType::Selection;
  AudioClip sfxHandCollideBubble;
  float delayEndLevel = 1;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDrawGuides() override;

 private:
  Routine SpawnBubbles();
  void ShowBubble(Ref<Bubble> bubble);
  void OnBubblePopped(Ref<Bubble> bubble);
  void OnHandHit(const Collision2D& collision, float damage);
  void OnPress(Vec2 finger);
  void MoveHand(Ref<Object> hand, Vec2 target, float angle);
};

}  // namespace kk::Plinkora::Levels::PokeBubble
