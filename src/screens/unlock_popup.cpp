/*
 * Shows a panel for a locked level and starts that level through a rewarded video. The level comes
 * from levelUnlock and the panel from ShowPopUp's argument; the unlock buttons then pass a
 * callback to ShowVideoAds. Closing is animated, and the form is hidden when the animation ends.
 */
#include "screens/unlock_popup.h"

#include <algorithm>

#include "ads/max_ads_manager.h"
#include "core/level_manager.h"
#include "core/save_manager.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "screens/actions.h"

namespace kk {
namespace {

// An earlier tween is stopped, or the end of a second closing would hide the next popup.
Tween ScalePanel(Ref<Object> panel, float to) {
  constexpr float kSeconds = 0.3f;
  tween::Kill(panel);
  return tween::Scale(panel, to, kSeconds);
}

}  // namespace

KK_CLASS(PopUpUnlockLevel, UIFormBase, levelUnlock, btnClose, btnUnlockNormal, btnUnLockSpecial,
         imagePanelNormal, imagePanelSpecial);

void PopUpUnlockLevel::OnStart() {
  btnClose->onClick.Add(this, &PopUpUnlockLevel::HidePopup);
  btnUnlockNormal->onClick.Add(this, &PopUpUnlockLevel::UnlockLevel);
  btnUnLockSpecial->onClick.Add(this, &PopUpUnlockLevel::UnlockSpecialLevel);
}

void PopUpUnlockLevel::ShowPopUp(bool isSpecial) {
  Show();
  ScalePanel(isSpecial ? imagePanelSpecial : imagePanelNormal, 1).Ease(Ease::OutBack);
}

void PopUpUnlockLevel::HidePopup() {
  PlayClick();
  // Both panels shrink, so closing need not know which was shown. Hide waits for the end, or the
  // shrinking would not be seen.
  for (const Ref<Object> panel : {imagePanelSpecial, imagePanelNormal}) {
    ScalePanel(panel, 0).Ease(Ease::InBack).OnComplete([this] { Hide(); });
  }
}

void PopUpUnlockLevel::UnlockLevel() {
  PlayClick();
  // The level is copied at the press, so a later SetLevelUnlock does not change what this video
  // starts.
  MaxAdsManager::instance->ShowVideoAds(
      AdsPos::UnlockLevel, [level = levelUnlock] { LevelManager::instance->SetLevel(level); });
}

void PopUpUnlockLevel::UnlockSpecialLevel() {
  PlayClick();
  MaxAdsManager::instance->ShowVideoAds(AdsPos::UnlockLevel, [level = levelUnlock] {
    std::vector<int>& unlocked = SaveManager::saveData.speicalLevels;
    // A level already in the list is neither added nor saved again, but it still starts.
    if (std::ranges::count(unlocked, level) == 0) {
      unlocked.push_back(level);
      SaveManager::Save();
    }
    LevelManager::instance->SetSpecialLevel(level);
  });
}

}  // namespace kk
