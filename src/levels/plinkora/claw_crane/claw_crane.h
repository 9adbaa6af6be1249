// A toy-grabbing machine. A lever steers the bar along the top of the glass case, the further from
// its rest the faster; the button drops the claw, which closes on the first toy it meets, carries
// it up, and lets the bar's jolt take it out. The level is won when every toy (or every one that
// the designer asks for) is out.
#pragma once

#include <functional>
#include <vector>

#include "engine/physics2d/contact.h"
#include "engine/physics2d/joint.h"
#include "engine/pointer/pointer.h"
#include "engine/render/guides.h"
#include "engine/render/sprite_renderer.h"
#include "levels/plinkora/common/contract.h"
#include "utilities/contact_forwarders.h"
#include "utilities/modifiers.h"
#include "utilities/screen_walls.h"

namespace kk::Plinkora::Levels::UFOCatcher {

// Something to win. It hangs still until the level arms it.
class Toy : public Component {
 public:
  Vec3 localPositionGrabbed{0};    // in the claw's pick zone; x and y are used
  float localRotationGrabbed = 0;  // degrees, in the claw
  float durationTweenTransformGrabbed = 0.5f;
  std::function<void(Ref<Toy>)> _onVanish;
  Event<> onTaken;  // for looks: once it has left the machine

  Ref<Rigidbody2D> Rb() const { return _rb; }

  void SetUp(std::function<void(Ref<Toy>)> onVanish);
  void SetSimulated(bool simulated);
  void PickedUp(Ref<Object> hand);
  void Vanish();

 private:
  Ref<Rigidbody2D> _rb;
};

// The drop button, and the claw that it drives.
class ButtonUseUFO : public Component, public PointerListener, public GuideDrawer {
 public:
  enum class State { IDLE, DESCENDING, ASCENDING_WITH_TOY, ASCENDING_NO_TOY, RETURNING };

  State _state = State::IDLE;
  Ref<SpriteRenderer> buttonSprite;
  Color colorIdle{1, 1, 1, 1}, colorPressed{0.5f, 0.5f, 0.5f, 1};
  Ref<Object> ufoHandLeft, ufoHandRight;
  float ufoHandRotationOpen = 0, ufoHandRotationGrab = -45;  // degrees, of the left finger
  float durationOpenCloseUfoHand = 0.5f;
  Curve easeOpenCloseUfoHand = Curve::EaseInOut(0, 0, 1, 1);
  Ref<HingeJoint2D> ufoHingeJoint;  // on the claw; its connected body is the bar
  // How far the claw hangs below the bar: at rest, at the bottom of a drop, at the top of a rise.
  float distanceOrigin = 2.65f, distanceMaxDescend = 8, distanceHighest = 0.001f;
  float distanceBarElevateThrowToy = 3;  // the most that the bar's jolt lifts it
  Ref<ForwardTriggerEvent> machineHandPickableTriggerForward;  // a picked toy hangs from it
  // Each phase below takes its seconds along its curve, by default an ease-in-out from 0 to 1.
  float durationDescend = 2;
  Curve curveJointDistanceOnDescend = Curve::EaseInOut(0, 0, 1, 1);
  float durationAscendWithToy = 3;
  Curve curveJointDistanceOnAscendWithToy = Curve::EaseInOut(0, 0, 1, 1);
  float durationBarElevateThrowToy = 1;
  Curve curveBarElevateThrowToy = Curve::EaseInOut(0, 0, 1, 1);  // of the lift, over the jolt
  float durationAscendNoToy = 1;
  Curve curveJointDistanceOnAscendNoToy = Curve::EaseInOut(0, 0, 1, 1);
  float durationReturn = 0.5f;
  Curve curveJointDistanceReturn = Curve::EaseInOut(0, 0, 1, 1);
  BoolModifierWithRegisteredSource isPreventUse;
  RoutineHandle _corDescend;
  Ref<Toy> _pickedToy;
  Ref<AudioSource> audioSource;
  AudioClip sfxPushButton;
  HapticType hapticPushButton = HapticType::Selection;
  AudioClip sfxStartReturn;
  HapticType hapticStartReturn = HapticType::Selection;
  AudioClip sfxThrowToy;
  HapticType hapticThrowToy = HapticType::Selection;
  Event<> onMissed;  // for looks: a drop has reached the bottom with nothing in the claw

  void SetUp();
  bool IsSetUp() const { return _isSetUp; }
  float Depth() const { return ufoHingeJoint->anchor.y; }

 protected:
  void OnPointerDown() override;
  void OnPointerUp() override;
  // The claw's travel under the bar: down to the bottom of a drop in red, up to the top in magenta.
  void OnDrawGuides() override;

 private:
  void OnPickZoneTouch(Ref<Collider2D> other);
  void SetDepth(float depth);
  void SetFingers(float angle);
  Routine TurnFingers(float from, float to);
  Routine MoveDepth(float target, float duration, Curve curve);
  Routine Descend();
  Routine AscendNoToy();
  Routine AscendWithToy();
  Routine Jolt();
  Routine Return();

  bool _isSetUp = false;
};

// The lever: pushed aside, it drives the bar that way; let go, it springs back to rest.
class SliderUFO : public Component, public PointerListener, public GuideDrawer {
 public:
  Ref<Rigidbody2D> ufoBarRigidbody;  // moved by setting its position
  float ufoBarBoundExtrude = -1;     // added to half the view's width, for the bar's travel limit
  float ufoBarMaxSpeed = 1;          // units a second
  float ufoBarMaxSteering = 1;       // the most that the bar's speed changes, in units a second²
  float _ufobarBoundX = 99;          // the bar stays within this of x = 0
  float _ufoBarCurrentVelocityX = 0, _ufoBarDesiredVelocityX = 0;
  float dragBound = 1;                   // the most that the lever moves from its rest, in units
  float lerpRatioReturnToOrigin = 0.5f;  // of the way home, each frame, once let go
  Curve dragPosToDesiredSpeedRatio = Curve::Linear(-1, -1, 1, 1);  // of dragBound, to speed
  BoolModifierWithRegisteredSource isPreventDrag;
  Ref<Object> _transform;  // its own, once set up
  Vec3 _sliderOriginPos{0};
  Vec3 _positionStartDrag{0};  // the pointer in the world, at the press
  Ref<AudioSource> audioSource;
  AudioClip sfxStartTouch;
  HapticType hapticStartTouch = HapticType::Selection;

  bool IsDragging() const { return _isDragging; }
  bool IsSetUp() const { return _isSetUp; }
  void SetUp();
  // What the bar's travel limit becomes at a press: half the view's width, plus the extrude.
  float TravelLimit() const;

 protected:
  void OnUpdate() override;
  void OnPointerDown() override;
  void OnPointerUp() override;
  // The lever's reach in yellow, and the bar's in cyan.
  void OnDrawGuides() override;

 private:
  bool _isDragging = false;
  bool _isSetUp = false;
};

// The claw's own sounds: a knock on the glass or on a toy, and the grab.
class HandUFOFeedback : public Component, public ContactListener2D {
 public:
  Ref<AudioSource> audioSource;
  AudioClip sfxCollideGlass, sfxCollideToy;
  HapticType hapticOnCollide = HapticType::Selection;
  Ref<ForwardTriggerEvent> forwardTriggerPickable;
  AudioClip sfxPickToy;

 protected:
  void OnCreate() override;
  void OnCollisionEnter(const Collision2D& collision) override;
};

class LvUFOCatcher : public LevelBase {
 public:
  Ref<ButtonUseUFO> buttonUseUFO;
  Ref<SliderUFO> sliderUFO;
  Ref<CreateWall2DAroundScreen> wall2DAroundScreen;
  float delayEndLevel = 1;
  std::vector<Ref<Toy>> _toys;          // still in the machine
  std::vector<Ref<Toy>> _toysVanished;  // taken out, in that order
  Vec2 _toyPositionZRandomRange{0, 1};
  bool isUseRequiredToys = false;
  std::vector<Ref<Toy>> requiredToys;  // when used, only these need taking out
  // Nothing reads these.
  float delayEndAnim = 1;
  Rect areaSpawnToyOnEnd{0, 0, 1, 1};
  float delayBetweenThrowToyOnEnd = 0.5f, maxRandomSpeedThrowToyOnEnd = 3, delayEndGame = 1;

  bool IsArmed() const { return _isArmed; }

 protected:
  void OnStart() override;

 private:
  Routine Arm();
  void OnToyVanish(Ref<Toy> toy);

  bool _isArmed = false;
};

// The toy on a collider's own object, if any.
Ref<Toy> ToyOf(Ref<const Collider2D> collider);

}  // namespace kk::Plinkora::Levels::UFOCatcher
