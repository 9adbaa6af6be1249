/*
 * Builds and runs the paged level lists. A derived tab first calls AddPages, which makes each page
 * with its dot, then adds tiles by position; levels get their numbers in the order they are added.
 * Tiles start locked until OpenLevel opens them, and a tap then starts the level or offers to
 * unlock it. The page in view is kept through currentPage(), which the dots and the page buttons
 * both update.
 */
#include "screens/level_list.h"

#include "core/level_manager.h"
#include "engine/base/log.h"
#include "engine/download/keyed.h"
#include "engine/scene/describe.h"
#include "engine/ui/toggle.h"
#include "screens/actions.h"
#include "screens/unlock_popup.h"

namespace kk {

KK_CLASS(LevelList, UIFormBase, scrollSnap, raycaster, sceneContainer, templateUIScreen,
         dotTabTemplate, dotTabContainer, pageNumber, passedLevelText, iconAdsDefault, lockedColor,
         popUpUnlockLevel, lvButtonAsset, itemsPerPage, OnClickLevel, OnClickNextPage,
         OnClickPrevPage);

// The tap that opens the list must not also land on it.
void LevelList::OnEnable() {
  raycaster->SetEnabled(false);
  Start(CallAfter(NextFrame(), [this] { raycaster->SetEnabled(true); }));
}

// Rounds up: with 10 to a page, 40 items need 4 pages and 41 need 5. The check also prevents a
// division by zero.
int LevelList::PagesFor(int items) const {
  if (itemsPerPage < 1) Fail("a page must hold at least one item");
  return (items + itemsPerPage - 1) / itemsPerPage;
}

void LevelList::AddPages(int count) {
  for (int page = 0; page < count; ++page) {
    levelButtonPages.push_back(Instantiate(templateUIScreen, sceneContainer)->LevelButtonPages());

    const Ref<Toggle> dot = Instantiate(dotTabTemplate, dotTabContainer)->Get<Toggle>();
    dot->group = dotTabContainer->Get<ToggleGroup>();
    dot->onValueChanged.Add(this, [this, page](bool on) {
      // Changing page switches one dot off and another on; only the latter counts.
      if (on) OnPageCentered(page);
    });
  }
}

void LevelList::OnPageCentered(int page) {
  currentPage() = scrollSnap->CenteredPage();
  ShowPageNumber(page);
}

// Writes through `prefab` after the wait, so the caller must await this and keep the variable
// alive until then.
Routine LevelList::LoadTemplate(std::string key, Ref<Object>* prefab) {
  const auto load = download::LoadPrefab(key);
  co_await load;
  if (load->Succeeded()) {
    *prefab = load->result;
  } else {
    log::Error("The level list cannot load its tile '{}'", key);
  }
}

Ref<Object> LevelList::AddTile(Ref<Object> prefab, int position) {
  // Positions start at 1, so 10 falls on page 0 and 11 on page 1. The page must exist already, or
  // at() throws.
  return Instantiate(prefab, levelButtonPages.at((position - 1) / itemsPerPage));
}

Ref<LevelButton> LevelList::AddNextLevel(Ref<Object> prefab, int position, Sprite icon) {
  const Ref<LevelButton> tile = AddTile(prefab, position)->Get<LevelButton>();
  listLevelButtons.push_back(tile);
  // Taken after the push, so the first tile is level 1 and level n sits at n - 1.
  const int level = static_cast<int>(listLevelButtons.size());

  tile->object()->name = fmt::format("{}Tile{}", IsSpecial() ? "Special" : "Level", level);
  tile->ShowLocked(level, icon ? icon : iconAdsDefault, lockedColor);
  tile->button->onClick.Add(this, [this, level] { OnClickLevel(level); });
  return tile;
}

void LevelList::OpenLevel(int level) {
  if (level >= 1 && level <= std::ssize(listLevelButtons)) listLevelButtons[level - 1]->Open();
}

void LevelList::ShowProgress(int completed, int total) {
  passedLevelText->text = fmt::format("completed {}/{}", completed, total);
}

void LevelList::OnClickLevel(int level) {
  PlayClick();
  if (listLevelButtons.at(level - 1)->levelState == LevelState::Locked) {
    popUpUnlockLevel->ShowPopUp(IsSpecial());
    popUpUnlockLevel->SetLevelUnlock(level);
  } else if (IsSpecial()) {
    LevelManager::instance->SetSpecialLevel(level);
  } else {
    LevelManager::instance->SetLevel(level);
  }
}

void LevelList::TurnPage(int step) {
  PlayClick();
  const int page = currentPage() + step;
  // Past either end the click still sounds, but the page stays.
  if (page < 0 || page >= std::ssize(levelButtonPages)) return;
  currentPage() = page;
  scrollSnap->GoToPage(page);
}

}  // namespace kk
