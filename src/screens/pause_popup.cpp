/*
 * Runs the popup opened from a level: three switches for sound, music and vibration, and buttons
 * to go home, skip the level or close. The switches' state is held by the switches functions, and
 * the popup only displays it.
 */
#include "screens/pause_popup.h"

#include "ads/max_ads_manager.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "screens/actions.h"

namespace kk {

KK_CLASS(ButtonSettingInGame, Component, offObject, button);
KK_CLASS(PopUpInGame, UIFormBase, soundButton, musicButton, vibrateButton, homeButton, skipButton,
         closePopupButton);

void PopUpInGame::OnCreate() {
  soundButton->button->onClick.Add(this, &PopUpInGame::OnClickSound);
  musicButton->button->onClick.Add(this, &PopUpInGame::OnClickMusic);
  vibrateButton->button->onClick.Add(this, &PopUpInGame::OnClickVibrate);
  homeButton->onClick.Add(this, &PopUpInGame::OnClickHome);
  skipButton->onClick.Add(this, &PopUpInGame::OnClickSkip);
  closePopupButton->onClick.Add(this, &PopUpInGame::OnClickClosePopup);
  ShowSwitches();
  // Puts the stored settings into effect as soon as the popup is created, before any switch is
  // touched.
  switches::ApplyAll();
}

void PopUpInGame::Flip(PlayerSwitch which) {
  switches::Flip(which);
  // Reads all three back rather than tracking the change, so the buttons cannot drift from the
  // stored state.
  ShowSwitches();
}

void PopUpInGame::ShowSwitches() {
  soundButton->SetStatus(switches::IsOn(PlayerSwitch::Sound));
  musicButton->SetStatus(switches::IsOn(PlayerSwitch::Music));
  vibrateButton->SetStatus(switches::IsOn(PlayerSwitch::Vibrate));
}

void PopUpInGame::OnClickHome() {
  PlayClick();
  // The home scene loads in the ad's callback, not at the press.
  MaxAdsManager::instance->ShowInter(AdsPos::HomeInGame, [] { scenes::Load(kHomeScene); });
}

void PopUpInGame::OnClickSkip() {
  PlayClick();
  SkipLevelForVideo([self = Ref(this)] { self->Hide(); });
}

void PopUpInGame::OnClickClosePopup() {
  PlayClick();
  Hide();
}

}  // namespace kk
