// The player's progress. A record that is read survives a save; one that is not is kept aside.

#include "core/pref_keys.h"
#include "core/save_manager.h"
#include "engine/scene/world.h"
#include "engine/store/prefs.h"
#include "fuzz/fuzzer.h"

namespace kk::fuzz {

void Try(std::string_view input) {
  const World world;
  prefs::SetString(pref_keys::kSaveData, input);
  SaveManager::Load();
  const SaevData loaded = SaveManager::saveData;
  if (prefs::Has(pref_keys::kUnreadableSaveData)) {
    Require(prefs::GetString(pref_keys::kUnreadableSaveData) == input);
    Require(loaded == SaevData());
  }

  SaveManager::Save();
  SaveManager::Load();
  Require(SaveManager::saveData == loaded);
}

}  // namespace kk::fuzz
