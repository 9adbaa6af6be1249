#pragma once

#include "engine/ui/button.h"
#include "screens/form_base.h"

namespace kk {

// Offers to start a locked level for a rewarded video.
class PopUpUnlockLevel : public UIFormBase {
 public:
  int levelUnlock = 0;  // a catalogue position, or the number of a special level
  Ref<Button> btnClose, btnUnlockNormal, btnUnLockSpecial;
  Ref<Object> imagePanelNormal, imagePanelSpecial;  // at scale 0 while hidden

  void ShowPopUp(bool isSpecial);
  void SetLevelUnlock(int level) { levelUnlock = level; }
  void HidePopup();
  void UnlockLevel();
  void UnlockSpecialLevel();

 protected:
  void OnStart() override;
};

}  // namespace kk
