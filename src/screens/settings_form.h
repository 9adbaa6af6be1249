#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/form_base.h"
#include "screens/switches.h"

namespace kk {

class UIFormHome;

// Takes the home form's place until it is hidden again.
class UISetting : public UIFormBase {
 public:
  Ref<UIFormHome> homePanel;
  Ref<Button> resumeButton, soundButton, musicButton, vibrateButton;
  Ref<Text> soundText, musicText, vibrateText;
  Color onColor, offColor;
  Ref<Object> communityButton;  // hidden in a build without a community link

  void Hide() override;

  void OnClickResume();
  void OnClickSound() { Flip(PlayerSwitch::Sound); }
  void OnClickMusic() { Flip(PlayerSwitch::Music); }
  void OnClickVibrate() { Flip(PlayerSwitch::Vibrate); }
  void OpenFacebook();

 protected:
  void OnCreate() override;

 private:
  void Flip(PlayerSwitch which);
  void ShowSwitches();
};

}  // namespace kk
