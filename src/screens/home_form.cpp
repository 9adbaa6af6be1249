/*
 * Sets up both level lists, starts the music and banner, and reopens the tab the player last used.
 * The tab buttons and the start of the screen share OpenTab, which records the choice in
 * HomeMemory, swaps the two lists and recolours the two tab buttons.
 */
#include "screens/home_form.h"

#include "ads/admob_manager.h"
#include "core/audio_manager.h"
#include "engine/scene/describe.h"
#include "screens/actions.h"
#include "screens/home_memory.h"
#include "screens/normal_level_tab.h"
#include "screens/settings_form.h"
#include "screens/special_level_tab.h"

namespace kk {

KK_CLASS(ButtonSelectTab, Component, iconTick, btnTabSelected, iconTabSelected, colorUnselected,
         SetSelected);
KK_CLASS(UIFormHome, UIFormBase, uiNormalLevel, uiSpecialLevel, uiSetting, musicInHome,
         btnNormalTab, btnSpecialTab, OnClickSetting, OnClickOpenNormalLevelTab,
         OnClickOpenSpecialLevelTab);

void ButtonSelectTab::SetSelected(bool isSelected) {
  iconTick->SetEnabled(isSelected);
  iconTabSelected->color = isSelected ? colors::kWhite : colorUnselected;
  // The button's image takes the colour just given to the icon, so the two always match.
  btnTabSelected->image()->color = iconTabSelected->color;
}

// Returns a reference into HomeMemory, so assigning to it is what makes the tab outlast this form.
int& UIFormHome::currentTab() { return HomeMemory::Get().tab; }

void UIFormHome::OnStart() {
  // Both lists are set up here, whichever tab opens, so switching tabs later only shows and hides
  // them.
  uiNormalLevel->SetUpNormalLevel();
  uiSpecialLevel->SetUpUIPageAndButton();
  AudioManager::PlayMusic(musicInHome);
  if (AdmobManager::instance) AdmobManager::instance->ShowBanner();

  // Opening the tab also plays the click with which the screen comes up.
  if (currentTab() == kNormalTab) {
    OnClickOpenNormalLevelTab();
  } else {
    OnClickOpenSpecialLevelTab();
  }
}

void UIFormHome::OnClickSetting() {
  PlayClick();
  Hide();
  uiSetting->Show();
}

void UIFormHome::OnClickOpenNormalLevelTab() {
  OpenTab(kNormalTab, uiNormalLevel, uiSpecialLevel, btnNormalTab, btnSpecialTab);
}

void UIFormHome::OnClickOpenSpecialLevelTab() {
  OpenTab(kSpecialTab, uiSpecialLevel, uiNormalLevel, btnSpecialTab, btnNormalTab);
}

// Works equally when the tab is already open, as at the start: every state is set outright, none
// toggled.
void UIFormHome::OpenTab(int tabIndex, Ref<UIFormBase> uiToShow, Ref<UIFormBase> uiToHide,
                         Ref<ButtonSelectTab> btnToSelect, Ref<ButtonSelectTab> btnToDeselect) {
  currentTab() = tabIndex;
  PlayClick();
  uiToHide->Hide();
  uiToShow->Show();
  btnToDeselect->SetSelected(false);
  btnToSelect->SetSelected(true);
}

}  // namespace kk
