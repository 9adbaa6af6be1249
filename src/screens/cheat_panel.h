// Aids for developers. Neither shows unless the settings' development flag is on.
#pragma once

#include "engine/ui/button.h"

namespace kk {

// Changes the saved progress; the lists show it at the next visit of the home screen.
class UICheat : public Component {
 public:
  bool isCheatEnabled = false;
  Ref<Button> btnUnlockAllLevels, btnClearAllData;

  void Show() { object()->SetActive(true); }
  void Hide() { object()->SetActive(false); }
  void ClearAllData();
  void UnlockAllLevels();

 protected:
  void OnCreate() override;
};

// Deactivates its object in any other build.
class DevelopmentOnly : public Component {
 protected:
  void OnCreate() override;
};

}  // namespace kk
