// The scene "Home": two lists of levels, under two tabs.
#pragma once

#include "engine/ui/button.h"
#include "screens/form_base.h"

namespace kk {

// Declared only, since home_memory.h includes this header for kNormalTab and needs none of the
// lists.
class UINormalLevelTab;
class UISetting;
class UISpecialLevelTab;

class ButtonSelectTab : public Component {
 public:
  Ref<Image> iconTick;
  Ref<Button> btnTabSelected;
  Ref<Image> iconTabSelected;
  // Given to both the icon and the button image while unselected; a selected tab is white.
  Color colorUnselected;

  void SetSelected(bool isSelected);
};

class UIFormHome : public UIFormBase {
 public:
  // OnStart compares with kNormalTab alone, so any other stored value opens the special tab.
  static constexpr int kNormalTab = -1, kSpecialTab = 1;
  static int& currentTab();  // kept from one visit to the next

  Ref<UINormalLevelTab> uiNormalLevel;
  Ref<UISpecialLevelTab> uiSpecialLevel;
  Ref<UISetting> uiSetting;
  AudioClip musicInHome;
  Ref<ButtonSelectTab> btnNormalTab, btnSpecialTab;

  void OnClickSetting();
  void OnClickOpenNormalLevelTab();
  void OnClickOpenSpecialLevelTab();
  // Within each pair, the one to open comes first.
  void OpenTab(int tabIndex, Ref<UIFormBase> uiToShow, Ref<UIFormBase> uiToHide,
               Ref<ButtonSelectTab> btnToSelect, Ref<ButtonSelectTab> btnToDeselect);

 protected:
  void OnStart() override;
};

}  // namespace kk
