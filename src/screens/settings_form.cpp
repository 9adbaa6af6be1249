/*
 * Runs the settings form, whose clicks flip stored switches and whose labels are redrawn from that
 * storage. OnCreate connects the buttons, shows the stored state and applies it to sound and
 * haptics. Each flip goes through the switches functions first and redraws afterwards, so the form
 * keeps no copy of its own.
 */
#include "screens/settings_form.h"

#include "engine/platform/platform.h"
#include "engine/scene/describe.h"
#include "screens/actions.h"
#include "screens/home_form.h"

namespace kk {

KK_CLASS(UISetting, UIFormBase, homePanel, resumeButton, soundButton, musicButton, vibrateButton,
         soundText, musicText, vibrateText, onColor, offColor, communityButton, OpenFacebook);

void UISetting::OnCreate() {
  resumeButton->onClick.Add(this, &UISetting::OnClickResume);
  soundButton->onClick.Add(this, &UISetting::OnClickSound);
  musicButton->onClick.Add(this, &UISetting::OnClickMusic);
  vibrateButton->onClick.Add(this, &UISetting::OnClickVibrate);
  communityButton->SetActive(!platform::CurrentSettings().urls.community.empty());
  ShowSwitches();
  switches::ApplyAll();
}

void UISetting::Hide() {
  // The home panel is shown from the override, so OnClickResume needs only to call Hide to bring
  // it back.
  UIFormBase::Hide();
  homePanel->Show();
}

void UISetting::OnClickResume() {
  PlayClick();
  Hide();
}

void UISetting::OpenFacebook() {
  PlayClick();
  platform::OpenLink(platform::CurrentSettings().urls.community);
}

void UISetting::Flip(PlayerSwitch which) {
  switches::Flip(which);
  ShowSwitches();
}

void UISetting::ShowSwitches() {
  const auto show = [this](PlayerSwitch which, Ref<Button> button, Ref<Text> label) {
    button->image()->color = switches::IsOn(which) ? onColor : offColor;
    // The label is the stored word itself, such as "off".
    label->text = switches::Status(which);
  };
  show(PlayerSwitch::Sound, soundButton, soundText);
  show(PlayerSwitch::Music, musicButton, musicText);
  show(PlayerSwitch::Vibrate, vibrateButton, vibrateText);
}

}  // namespace kk
