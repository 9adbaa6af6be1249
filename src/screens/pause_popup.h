/*
 * Declares the in-game popup, whose three switch clicks share one Flip that takes the switch as
 * its argument.
 */
#pragma once

#include "engine/ui/button.h"
#include "screens/form_base.h"
#include "screens/switches.h"

namespace kk {

class ButtonSettingInGame : public Component {
 public:
  Ref<Object> offObject;
  Ref<Button> button;

  // offObject is the mark for off, so it is active exactly when the switch is not on.
  void SetStatus(bool isOn) { offObject->SetActive(!isOn); }
};

// Time stands still while it is shown.
class PopUpInGame : public UIFormBase {
 public:
  Ref<ButtonSettingInGame> soundButton, musicButton, vibrateButton;
  Ref<Button> homeButton, skipButton, closePopupButton;

  void OnClickSound() { Flip(PlayerSwitch::Sound); }
  void OnClickMusic() { Flip(PlayerSwitch::Music); }
  void OnClickVibrate() { Flip(PlayerSwitch::Vibrate); }
  void OnClickHome();
  void OnClickSkip();
  void OnClickClosePopup();

 protected:
  void OnCreate() override;
  // The scale of 0 holds until OnDisable, which sets 1 rather than an earlier scale.
  void OnEnable() override { Time::SetScale(0); }
  void OnDisable() override { Time::SetScale(1); }

 private:
  void Flip(PlayerSwitch which);
  void ShowSwitches();
};

}  // namespace kk
