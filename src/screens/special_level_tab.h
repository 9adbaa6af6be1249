#pragma once

#include "screens/level_list.h"

namespace kk {

class UINormalLevelTab;

struct SOSpecialLevel {
  // That of special level n is at n - 1. One that is not listed is the icon drawn with its level.
  std::vector<Sprite> IconSpecialLevel;

  Sprite IconOf(int level) const;  // null when it has none
};

// The harder levels: one opens with each block of eight normal ones, or earlier for a video.
class UISpecialLevelTab : public LevelList {
 public:
  Ref<UINormalLevelTab> uiNormalLevel;
  Sprite iconLock;
  SOSpecialLevel soSpecialLevel;

  int& currentPage() override;

  void SetUpUIPageAndButton();
  void SetUpSpecialLevel() { SetUpUIPageAndButton(); }
  void OnClickShowNormalLevel();

 private:
  bool IsSpecial() const override { return true; }

  Routine BuildButtons();
};

}  // namespace kk
