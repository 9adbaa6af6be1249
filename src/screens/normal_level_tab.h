#pragma once

#include "screens/level_list.h"

namespace kk {

class UISpecialLevelTab;

// The catalogue, eight levels and two native ads to a page.
class UINormalLevelTab : public LevelList {
 public:
  std::string lvButtonAdsAsset;  // the key of a prefab
  Ref<UISpecialLevelTab> specialLevelTab;
  int nativeAdsPerPage = 2;

  std::vector<Ref<LevelButtonAds>> listLevelAds;  // in page order

  int& currentPage() override;

  void SetUpNormalLevel();
  void OnClickHome();  // to the first page

 private:
  bool IsSpecial() const override { return false; }
  void OnPageCentered(int page) override;

  Routine BuildButtons();
  void AddCatalogueLevel(Ref<Object> prefab, int position);
  void ChoosePage(int highestUnlocked);
  void FillAdsAround(int page);
};

}  // namespace kk
