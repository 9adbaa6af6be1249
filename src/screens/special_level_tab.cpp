/*
 * Adds the pages for the special levels, starts a routine that fills them with tiles once a
 * template has loaded, and shows the progress count. A tile opens for one of two reasons: the
 * saved count of special levels reaches it, or the saved list names it.
 */
#include "screens/special_level_tab.h"

#include "core/level_manager.h"
#include "core/save_manager.h"
#include "engine/scene/describe.h"
#include "screens/actions.h"
#include "screens/home_memory.h"
#include "screens/normal_level_tab.h"

namespace kk {
namespace {

int OpenedByProgress() {
  // A saved count outside 0 to MAX_SPECIAL_LEVEL is pulled to the nearer end, so the progress
  // shown cannot exceed the levels there are.
  return Clamp(SaveManager::saveData.totalSpecialLevels, 0, LevelManager::MAX_SPECIAL_LEVEL);
}

}  // namespace

KK_RECORD(SOSpecialLevel, IconSpecialLevel);
KK_CLASS(UISpecialLevelTab, LevelList, uiNormalLevel, iconLock, soSpecialLevel,
         OnClickShowNormalLevel);

Sprite SOSpecialLevel::IconOf(int level) const {
  // With five listed icons, level 5 uses index 4 and level 6 looks up "icons:SpecialLevel6".
  if (level <= std::ssize(IconSpecialLevel)) return IconSpecialLevel.at(level - 1);
  return World::Current().package().FindSprite("icons", fmt::format("icons:SpecialLevel{}", level));
}

int& UISpecialLevelTab::currentPage() { return HomeMemory::Get().specialPage; }

void UISpecialLevelTab::SetUpUIPageAndButton() {
  AddPages(PagesFor(LevelManager::MAX_SPECIAL_LEVEL));
  StartTask(BuildButtons());
  ShowProgress(OpenedByProgress(), LevelManager::MAX_SPECIAL_LEVEL);
}

Routine UISpecialLevelTab::BuildButtons() {
  Ref<Object> prefab;
  co_await LoadTemplate(lvButtonAsset, &prefab);
  if (!prefab) co_return;

  for (int level = 1; level <= LevelManager::MAX_SPECIAL_LEVEL; ++level) {
    const Ref<LevelButton> tile = AddNextLevel(prefab, level, soSpecialLevel.IconOf(level));
    tile->txtRequiredLevel->text =
        fmt::format("Pass Lv.{0}", LevelManager::kLevelsPerSpecial * level);
    if (level <= OpenedByProgress()) tile->Open();
  }
  // Listed levels open last, because their tiles must have been added first.
  for (const int level : SaveManager::saveData.speicalLevels) OpenLevel(level);
}

void UISpecialLevelTab::OnClickShowNormalLevel() {
  PlayClick();
  Hide();
  UIFormHome::currentTab() = UIFormHome::kNormalTab;
  uiNormalLevel->Show();
}

}  // namespace kk
