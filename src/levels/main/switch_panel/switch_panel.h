// Switches start in random positions, and must be all on or all off.
#pragma once

#include <vector>

#include "core/level_base.h"
#include "engine/pointer/pointer.h"
#include "engine/render/sprite_renderer.h"

namespace kk {

enum class ButtonStatus { On, Off };

// A knob (the circle) that slides in its body (the holder).
class Button47 : public Component, public PointerListener {
 public:
  Color onColorHolder, offColorHolder, onColorCircle, offColorCircle;
  Ref<SpriteRenderer> circleRenderer, holderRenderer;
  Vec2 offPosition, onPosition;  // of the knob, local; only x counts
  ButtonStatus buttonStatus = ButtonStatus::On;
  Event<> OnPlaySfx, OnCheckWinLevel;
  bool IsBlocked = false;

  bool IsOn() const { return buttonStatus == ButtonStatus::On; }
  void ChangeColor();  // Toggles it.

 private:
  void OnPointerDown() override;
};

class Level47New : public LevelBase {
 public:
  std::vector<Ref<Button47>> buttons;
  AudioClip clickSfx;

 protected:
  void OnStart() override;

 private:
  Routine Scramble();
  void CheckWinLevel();
};

}  // namespace kk
