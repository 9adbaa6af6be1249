#pragma once

#include <string>
#include <vector>

#include "engine/ui/page_list.h"
#include "screens/form_base.h"
#include "screens/tiles.h"

namespace kk {

class PopUpUnlockLevel;

// What the two tabs of the home screen share: pages of level buttons, with a dot for each page.
class LevelList : public UIFormBase {
 public:
  Ref<PageList> scrollSnap;
  Ref<GraphicRaycaster> raycaster;
  Ref<Object> sceneContainer;  // the parent of the pages
  Ref<UIScreen> templateUIScreen;
  Ref<Object> dotTabTemplate, dotTabContainer;
  Ref<Text> pageNumber, passedLevelText;
  Sprite iconAdsDefault;  // for a level without an icon
  Color lockedColor;
  Ref<PopUpUnlockLevel> popUpUnlockLevel;
  std::string lvButtonAsset;  // the key of a prefab
  int itemsPerPage = 10;

  std::vector<Ref<Object>> levelButtonPages;       // the parent of each page's tiles
  std::vector<Ref<LevelButton>> listLevelButtons;  // Level n is at n - 1.

  // The page in view, from 0. It is kept from one visit to the next.
  virtual int& currentPage() = 0;

  void OnClickLevel(int level);
  void OnClickNextPage() { TurnPage(1); }
  void OnClickPrevPage() { TurnPage(-1); }

 protected:
  void OnEnable() override;

  virtual bool IsSpecial() const = 0;
  virtual void OnPageCentered(int page);

  int PagesFor(int items) const;
  void AddPages(int count);
  // Tile positions count from 1, through all the pages.
  Ref<Object> AddTile(Ref<Object> prefab, int position);
  Ref<LevelButton> AddNextLevel(Ref<Object> prefab, int position, Sprite icon);
  void OpenLevel(int level);  // A stored number outside the list is ignored.
  void ShowPageNumber(int page) { pageNumber->text = std::to_string(page + 1); }
  void ShowProgress(int completed, int total);
  // Sets `prefab`. A failure is logged, and leaves it missing.
  static Routine LoadTemplate(std::string key, Ref<Object>* prefab);

 private:
  void TurnPage(int step);
};

}  // namespace kk
