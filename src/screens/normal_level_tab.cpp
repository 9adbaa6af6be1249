/*
 * Fills the normal tab with catalogue levels and ad tiles. The pages are made at once, so the
 * starting page can be chosen, while a coroutine loads the two templates and then adds the tiles,
 * opens the unlocked levels and fills the nearby ads. Centring a page later fills the ads around
 * it. The page is remembered in HomeMemory, and a flag in prefs asks for one slide to a newly
 * opened page.
 */
#include "screens/normal_level_tab.h"

#include <algorithm>

#include "core/addressable_manager.h"
#include "core/level_manager.h"
#include "core/pref_keys.h"
#include "core/save_manager.h"
#include "core/ui_local_config.h"
#include "engine/scene/describe.h"
#include "engine/store/prefs.h"
#include "screens/actions.h"
#include "screens/home_memory.h"
#include "screens/special_level_tab.h"

namespace kk {
namespace {

constexpr float kSecondsBeforeSlide = 1;

// Two ads in every ten tiles, at 4 and 7, 14 and 17 and so on. This must agree with itemsPerPage
// and nativeAdsPerPage, by which the ads are later found for a page.
bool IsAdPosition(int position) { return position % 10 == 4 || position % 10 == 7; }

// The record may also hold numbers that are not in the catalogue.
std::vector<int> UnlockedLevels() {
  // A copy, so that dropping the odd numbers leaves the saved record as it is.
  std::vector<int> levels = SaveManager::saveData.favoriteLevels;
  std::erase_if(levels, [](int level) { return level < 1 || level > LevelManager::MAX_LEVEL(); });
  return levels;
}

Sprite IconOfScene(int number) {
  const auto config = UILocalConfig::instance();
  const bool listed = config && number >= 1 && number <= std::ssize(config->levelIcons);
  // A null icon makes AddNextLevel use the default one.
  return listed ? config->levelIcons[number - 1] : nullptr;
}

}  // namespace

KK_CLASS(UINormalLevelTab, LevelList, lvButtonAdsAsset, specialLevelTab, nativeAdsPerPage,
         OnClickHome);

int& UINormalLevelTab::currentPage() { return HomeMemory::Get().normalPage; }

void UINormalLevelTab::SetUpNormalLevel() {
  AddPages(PagesFor(LevelManager::MAX_LEVEL() + 1) + 1);
  StartTask(BuildButtons());
  ChoosePage(LevelManager::HighestUnlockedLevel());
  ShowProgress(static_cast<int>(UnlockedLevels().size()), LevelManager::MAX_LEVEL());
}

Routine UINormalLevelTab::BuildButtons() {
  Ref<Object> levelPrefab, adPrefab;
  co_await LoadTemplate(lvButtonAsset, &levelPrefab);
  co_await LoadTemplate(lvButtonAdsAsset, &adPrefab);
  // Levels and ads interleave, so without either template the pages stay empty.
  if (!levelPrefab || !adPrefab) co_return;

  const int pages = static_cast<int>(levelButtonPages.size());
  const int tiles =
      std::min(LevelManager::MAX_LEVEL() + nativeAdsPerPage * pages, pages * itemsPerPage);
  for (int position = 1; position <= tiles; ++position) {
    if (IsAdPosition(position)) {
      listLevelAds.push_back(AddTile(adPrefab, position)->Get<LevelButtonAds>());
    } else {
      AddCatalogueLevel(levelPrefab, position);
    }
  }
  // Opening waits until all tiles are there, because OpenLevel ignores a level that has no tile
  // yet.
  for (const int level : UnlockedLevels()) OpenLevel(level);
  // Pages centred before the ad tiles existed could fill nothing, so the page in view is done now.
  FillAdsAround(currentPage());
}

void UINormalLevelTab::AddCatalogueLevel(Ref<Object> prefab, int position) {
  // Subtracts the ads placed so far: position 5 follows one ad and is level 4, position 8 follows
  // two and is level 6. It matches the number AddNextLevel gives only if tiles are added in order.
  const int level = position - static_cast<int>(listLevelAds.size());
  const int scene = LevelManager::instance->GetLevelConfig(level);
  const Ref<LevelButton> tile = AddNextLevel(prefab, position, IconOfScene(scene));
  // A level whose scene does not exist keeps its tile, but cannot be tapped and shows no number.
  QxAddressableManager::CheckSceneExists(fmt::format("Level{}", scene), [tile](bool exists) {
    tile->button->interactable = exists;
    if (!exists) tile->txtLevel->text.clear();
  });
}

void UINormalLevelTab::ChoosePage(int highestUnlocked) {
  const int levelsPerPage = std::max(1, itemsPerPage - nativeAdsPerPage);
  int& page = currentPage();
  // Only the first visit of a run starts from the highest level: with 8 levels to a page, level 17
  // gives 16 / 8 = page 2.
  if (page == HomeMemory::kNoPageYet) page = (highestUnlocked - 1) / levelsPerPage;
  scrollSnap->startingPage = page;

  // A block of levels has been finished: show its page, then slide to the page of the highest
  // level. The player may have gone on to further levels since, so that is not always the page
  // after the block.
  if (prefs::GetString(pref_keys::kAllowMove) == "true") {
    // Cleared at once, so the slide plays a single time.
    prefs::SetString(pref_keys::kAllowMove, "false");
    page = (highestUnlocked - 1) / levelsPerPage;
    scrollSnap->startingPage = page - 1;
    // Copies the number, because `page` refers to the remembered page, which may change before the
    // second is over.
    After(kSecondsBeforeSlide, [this, newPage = page] { scrollSnap->GoToPage(newPage); });
  }
  ShowPageNumber(scrollSnap->CenteredPage());
}

void UINormalLevelTab::OnPageCentered(int page) {
  LevelList::OnPageCentered(page);
  FillAdsAround(page);
}

void UINormalLevelTab::FillAdsAround(int page) {
  // The page in view comes first, then its neighbours. For page 2 that is ads 4 and 5, then 6 and
  // 7, then 2 and 3; indexes outside the list are passed over.
  for (const int filled : {page, page + 1, page - 1}) {
    for (int i = filled * nativeAdsPerPage; i < (filled + 1) * nativeAdsPerPage; ++i) {
      if (i >= 0 && i < std::ssize(listLevelAds)) listLevelAds[i]->ShowAds();
    }
  }
}

void UINormalLevelTab::OnClickHome() {
  PlayClick();
  scrollSnap->GoToPage(0);
}

}  // namespace kk
