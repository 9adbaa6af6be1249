/*
 * Two developer aids, both tied to the development setting: a panel whose buttons rewrite the
 * saved progress and save it at once, and a component that deactivates its object outside
 * development.
 */
#include "screens/cheat_panel.h"

#include <numeric>

#include "core/level_manager.h"
#include "core/pref_keys.h"
#include "core/save_manager.h"
#include "engine/platform/platform.h"
#include "engine/scene/describe.h"
#include "engine/store/prefs.h"

namespace kk {

KK_CLASS(UICheat, Component, isCheatEnabled, btnUnlockAllLevels, btnClearAllData);
KK_CLASS(DevelopmentOnly, Component);

void UICheat::OnCreate() {
  // Both flags must be set. The handlers below are attached either way, so a later Show() gives a
  // working panel.
  if (isCheatEnabled && platform::CurrentSettings().development) {
    Show();
  } else {
    Hide();
  }
  btnClearAllData->onClick.Add(this, &UICheat::ClearAllData);
  btnUnlockAllLevels->onClick.Add(this, &UICheat::UnlockAllLevels);
}

void UICheat::ClearAllData() {
  // The first-open mark lives in prefs, apart from the record that Save() writes.
  prefs::SetInt(pref_keys::kFirstOpen, 0);
  SaevData& record = SaveManager::saveData;
  record.favoriteLevels.clear();
  record.speicalLevels.clear();
  record.totalSpecialLevels = 0;
  SaveManager::Save();
}

void UICheat::UnlockAllLevels() {
  SaevData& record = SaveManager::saveData;
  record.totalSpecialLevels = LevelManager::MAX_SPECIAL_LEVEL;
  record.favoriteLevels.resize(LevelManager::MAX_LEVEL());
  // Normal levels are stored as numbers, special ones as a count: a catalogue of 3 gives 1, 2, 3.
  std::iota(record.favoriteLevels.begin(), record.favoriteLevels.end(), 1);
  SaveManager::Save();
}

void DevelopmentOnly::OnCreate() {
  if (!platform::CurrentSettings().development) object()->SetActive(false);
}

}  // namespace kk
