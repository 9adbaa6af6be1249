// A string of bulbs and a board of buttons, each of which flips a few of them. The room brightens
// with every bulb that is lit, and is won when they all are.
#pragma once

#include <vector>

#include "engine/pointer/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "levels/plinkora/common/contract.h"

namespace kk::Plinkora::Levels::BulbPuzzle {

class Bulb : public Component {
 public:
  bool _isOn = false;  // how the scene starts it
  Ref<SpriteRenderer> bulbOff, bulbOn, lightGlow;
  float durationGlow = 0.2f;  // seconds of the glow's fade-in
  float alphaGlow = 0.8f;
  Ease easeGlow = Ease::OutBack;

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool on);

 private:
  void ShowLook();
  Tween _tweenGrow;
};

class BulbButton : public Component, public PointerListener {
 public:
  bool isCanControl = true;
  std::vector<Ref<Bulb>> controlledBulbs;  // flipped in this order
  Color colorPush{0.5f, 0.5f, 0.5f, 1};    // the tint at a press, which fades back to white
  Ref<SpriteRenderer> spriteRenderer;
  float durationTweenColor = 0.2f;
  Ease easeTweenColor = Ease::OutBack;
  Event<Ref<BulbButton>> onButtonClicked;

 private:
  void OnPointerDown() override;
  Tween _tweenColor;
};

class LevelBulbPuzzle : public LevelBase {
 public:
  Ref<Camera> mainCamera;
  Gradient backgroundGradientByCountBulbOnProgress;  // over the lit share, 0 to 1
  float durationTweenBgrColor = 0.2f;
  Ease easeTweenBgrColor = Ease::OutBack;
  Ref<AudioSource> audioSource;
  AudioClip sfxToggle;
  Vec2 pitchRangeToggle{0.9f, 1.1f};
  HapticType hapticToggle = HapticType::LightImpact;
  float delayEndGame = 1;

  // Found when the level starts: every one of the scene.
  std::vector<Ref<BulbButton>> bulbButtons;
  std::vector<Ref<Bulb>> bulbs;

 protected:
  void OnStart() override;

 private:
  void OnButtonClicked();
  void EvaluateStatus();

  Tween _tweenBgrColor;
};

}  // namespace kk::Plinkora::Levels::BulbPuzzle
