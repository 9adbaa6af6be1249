// An unplugged television. The plug goes into the outlet at the right edge, and then the remote's
// power button switches the set on.
#pragma once

#include <vector>

#include "engine/physics2d/contact.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "levels/tarrow/common/tarrow_level_base.h"

namespace kk::Tarrow::Game::Level1 {

class Level1_1 : public TarrowLevelBase {
 public:
  static constexpr float kOutletInset = 0.6f;  // from the right edge of the view
  static constexpr float kOutletY = -2;

  Ref<Object> gobRemote;
  Ref<SpriteRenderer> screen;
  Ref<SpriteRenderer> screenPreOpen, screenWellcome;
  AudioClip remoteClick, tiviopen, remotePutDown;
  Ref<Object> gobElectricPoin;
  Ref<Object> gobRedSignal;         // the light of a set that is on
  Ref<Object> gobRedSignalPowerOn;  // the blinking light of a set on standby
  bool isGameActived = false;
  bool isTiviPowerOn = false;  // the plug is in

  void PowerOn();

 protected:
  void OnStart() override;
  void BeganEvent(Vec2 vPos) override;
  void MoveEvent(Vec2 vPos) override;

 private:
  Routine OpenTivi();
  Routine RemoveMove();
};

}  // namespace kk::Tarrow::Game::Level1

namespace kk::Tarrow::Game::Level1New {

// The same set, with a power button that only answers with a tap of the phone.
class Level1New : public TarrowLevelBase {
 protected:
  void BeganEvent(Vec2 vPos) override;
};

}  // namespace kk::Tarrow::Game::Level1New

namespace kk::Tarrow::Game::Level31 {

// The plug, on the object "Socket". It keeps inside its bounds while dragged, and slides home
// once it touches the outlet's hole.
class ElectricSocket : public ItemSelectedBase, public ContactListener2D {
 public:
  static constexpr float kLeftmost = -2, kRightmost = 1.8f;  // world x, and x in its parent
  static constexpr float kHighest = 4, kLowest = -7.5f;      // world y
  static constexpr float kHomeX = 0.55f;                     // right of the hole, once in

  AudioClip pick, socketPlug;
  Ref<Level1::Level1_1> level1_1;

  void OnTouch() override;
  void OnMove(Vec3 distance) override;

 protected:
  void OnStart() override;
  void OnTriggerEnter(Ref<Collider2D> other) override;

 private:
  Routine PlugIn(Ref<Object> hole);
  void Bounce();
};

// The remote's button while the set has no power: it clicks and dips, and the plug on the floor
// gives a little shake, so that a press is never met with silence.
class DeadButton : public ItemSelectedBase {
 public:
  AudioClip press;
  Ref<Object> hint;  // shaken at a press, unless it is shaking still

  void OnTouch() override;

 private:
  float hintUntil = 0;
};

// The outlet: its back and front, which take the plug between them once it is in.
class ElectricPoint : public Component {
 public:
  Ref<SpriteRenderer> spritePointBack, spritePointFront;

  void Active();
};

// Draws the cord from the set to the plug, sagging a little.
class PowerCord : public Component {
 public:
  Ref<Object> from, to;  // the ends
  float sag = 0.6f;      // world units, at the middle
  int points = 16;

 protected:
  void OnLateUpdate() override;
};

}  // namespace kk::Tarrow::Game::Level31

namespace kk::Tarrow::Game::Level3 {

// The standby light: it blinks between two colours while the set has power and is off.
class RedSignalPowerOn : public Component {
 public:
  Ref<SpriteRenderer> sprPowerSinal;
  std::vector<Color> colors;  // 0 and 1
  int totalTime = 0;
  bool isHiden = false;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  Routine Blink();
};

}  // namespace kk::Tarrow::Game::Level3
