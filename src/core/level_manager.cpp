/*
 * Leads the player from level to level. SetLevel records the attempt and loads the game screen;
 * OnSceneLoaded notices that screen and adds the level's own scene, which GetLevelConfig picks
 * from pins and the level map. Special levels load both scenes directly. When a level is won,
 * OnEndGame or OnEndSpecialGame updates the progress, FinishAttempt counts, reports and saves it,
 * and a panel is shown. The static currentLevel and currentSpecialLevel tell the two kinds apart:
 * currentLevel is 0 during a special level.
 */
#include "core/level_manager.h"

#include <limits>

#include "ads/admob_manager.h"
#include "ads/tracking_manager.h"
#include "core/addressable_manager.h"
#include "core/pref_keys.h"
#include "core/remote_config_manager.h"
#include "core/save_manager.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/store/prefs.h"
#include "screens/dialog_canvas.h"
#include "screens/game_form.h"
#include "toolkit/collections.h"

namespace kk {
namespace {

using QxExtensionMethods::AddDistinct;
using QxExtensionMethods::Contains;
using Tarrow::Game::RemoteConfigManager;
using Tarrow::Game::TypeRemoteConfig;
using Tarrow::Game::Level3::DialogCanvas;

constexpr int kRatingLevel = 2;  // Its first win brings up the rating popup.

// As analytics knows them.
constexpr const char* kNormalMode = "normal";
constexpr const char* kSpecialMode = "hard";

bool IsBuiltIn(int level) { return Contains(QxAddressableManager::builtInLevels, level); }

// Where the map fails, a position stands for the scene of its own number.
int FallBack(int level, const std::string& reason) {
  log::Error("Error getting level from Remote Config: {}", reason);
  return level;
}

// Asked for together, the two scenes come in one after the other in the same frame.
void LoadSpecialLevel(int level) {
  scenes::Load(SpecialLevelSceneName(level));
  scenes::Load(kGameScreenScene, LoadMode::Additive);
}

void ReportStart(int level, bool replay, const char* mode) {
  if (TrackingManager::instance) TrackingManager::instance->LevelStart(level, replay, mode);
}

void OnFirstCompletion(int level) {
  const Ref<TrackingManager> tracking = TrackingManager::instance;
  if (!platform::IsEditor() && tracking && tracking->userPeoperties) {
    tracking->userPeoperties->UpdateLevel(level);
  }
  if (level == kRatingLevel && DialogCanvas::instance) DialogCanvas::instance->ShowDialogRate();
}

}  // namespace

KK_CLASS(LevelManager, Component);

void LevelManager::OnCreate() {
  if (instance) return Destroy(object());
  instance = this;
  // Starts with an empty map, under which each position stands for its own number until
  // LoadRemoteConfig succeeds.
  level_match.emplace();
  scenes::Loaded().Add(this, [this](const std::string& scene, LoadMode) { OnSceneLoaded(scene); });
}

void LevelManager::OnDestroy() {
  // A duplicate that OnCreate turned away also ends up here, and must not reset the levels of the
  // real instance.
  if (instance == this) currentLevel = currentSpecialLevel = 0;
}

// --- The catalogue ---

int LevelManager::MAX_LEVEL() { return RemoteConfigManager::instance->MAX_LEVEL; }

int LevelManager::HighestUnlockedLevel() {
  int highest = 0;
  for (const int level : SaveManager::saveData.favoriteLevels) {
    // Saved levels above MAX_LEVEL are passed over, so a maximum that has shrunk does not count
    // them. The result is 0 when nothing is unlocked.
    if (level > highest && level <= MAX_LEVEL()) highest = level;
  }
  return highest;
}

void LevelManager::CountOpenSpecialLevels() {
  // The highest unlocked level less one is the number of levels behind the player. With n levels
  // per special, a highest of 2n gives 1 and 2n + 1 gives 2.
  SaveManager::saveData.totalSpecialLevels = (HighestUnlockedLevel() - 1) / kLevelsPerSpecial;
}

void LevelManager::LoadRemoteConfig() {
  try {
    // If reading or parsing throws, the assignment does not happen and the previous map stays in
    // use.
    level_match = ParseLevelMap(
        RemoteConfigManager::instance->GetValueString(TypeRemoteConfig::level_manager_v15));
  } catch (const std::exception& failure) {
    log::Error("Error getting level from Remote Config {}", failure.what());
  }
}

int LevelManager::GetLevelConfig(int level) const {
  // Pins come first, so a scene chosen by PinScene holds whatever the map says.
  if (pinnedScenes_.contains(level)) return pinnedScenes_.at(level);
  if (!level_match) return FallBack(level, "there is no level map");

  const auto entry = level_match->find(std::to_string(level));
  // A position that the map leaves out is normal and is not logged. An entry "12" for level 7
  // gives scene 12, no entry gives 7, and an entry that is no number gives 7 with an error.
  if (entry == level_match->end()) return level;
  const auto sceneNumber = ParseDecimal(entry->second);
  return sceneNumber ? *sceneNumber : FallBack(level, "'" + entry->second + "' is no number");
}

std::string LevelManager::SceneOf(int level) const {
  const std::string scene = LevelSceneName(GetLevelConfig(level));
  // A level that is not built in is returned without the fallback, because LoadLevelAsync fetches
  // its scene through QxAddressableManager.
  if (scenes::Exists(scene) || !IsBuiltIn(level)) return scene;
  return LevelSceneName(FallBack(level, "there is no scene " + scene));
}

// --- Starting ---

void LevelManager::SetLevel(int level) {
  QxAddressableManager::CheckSceneExists(LevelSceneName(level), [this, level](bool exists) {
    if (!exists) return;

    // Has to be set before the game screen loads, since OnSceneLoaded reads it to decide which
    // level to add.
    currentLevel = level;
    BeginAttempt();
    SaevData& progress = SaveManager::saveData;
    if (AddDistinct(progress.favoriteLevels, level)) SaveManager::Save();
    // totalRetries gets its entry at the first win, so a level that was started but not won does
    // not count as a replay.
    ReportStart(level, progress.totalRetries.contains(level), kNormalMode);
    scenes::Load(kGameScreenScene);
  });
}

void LevelManager::SetSpecialLevel(int level) {
  // At 0 it keeps OnSceneLoaded from adding a normal level when the game screen comes in beside
  // the special scene.
  currentLevel = 0;
  currentSpecialLevel = level;
  BeginAttempt();
  ReportStart(level, SaveManager::saveData.totalSpecialRetries.contains(level), kSpecialMode);
  LoadSpecialLevel(level);
}

void LevelManager::RestartLevel() {
  // SetLevel leaves currentSpecialLevel as it was, so that number alone does not show that a
  // special level is running. Neither branch calls BeginAttempt, so the duration reported at the
  // win includes the time before a restart.
  if (currentLevel == 0 && currentSpecialLevel > 0) {
    LoadSpecialLevel(currentSpecialLevel);
  } else {
    scenes::Load(kGameScreenScene);
  }
}

void LevelManager::LoadLevel(int level) { Start(LoadLevelAsync(level)); }

void LevelManager::BeginAttempt() {
  _timeStartLevel = Time::Now();
  AdmobManager::actPlayOneLevel();
}

void LevelManager::OnSceneLoaded(const std::string& scene) {
  if (scene == kGameScreenScene && currentLevel > 0) LoadLevel(currentLevel);
}

Routine LevelManager::LoadLevelAsync(int level) {
  if (IsBuiltIn(level)) {
    co_await scenes::Load(SceneOf(level), LoadMode::Additive);
  } else {
    co_await QxAddressableManager::LoadSceneAsync(SceneOf(level), LoadMode::Additive);
  }
}

// --- Winning ---

void LevelManager::OnEndGame() {
  SaevData& progress = SaveManager::saveData;
  // Must come before totalRetries[currentLevel] below, which creates the entry and would make each
  // win look like a repeat.
  if (!progress.totalRetries.contains(currentLevel)) OnFirstCompletion(currentLevel);
  if (currentLevel < MAX_LEVEL()) AddDistinct(progress.favoriteLevels, currentLevel + 1);
  // Reads favoriteLevels, so it follows the unlocking of the next level. Both come before
  // FinishAttempt, which saves.
  CountOpenSpecialLevels();
  FinishAttempt(currentLevel, progress.totalRetries[currentLevel], kNormalMode);
  ShowWinPanel();
}

void LevelManager::OnEndSpecialGame() {
  int& completions = SaveManager::saveData.totalSpecialRetries[currentSpecialLevel];
  FinishAttempt(currentSpecialLevel, completions, kSpecialMode);
  if (UIFormGame::instance) UIFormGame::instance->ShowEndGameWithoutNext();
}

void LevelManager::FinishAttempt(int level, int& completions, const char* mode) {
  // completions refers into the saved map, so this changes the progress itself. It stops at the
  // largest int instead of overflowing.
  if (completions < std::numeric_limits<int>::max()) ++completions;
  const int duration = RoundToInt(Time::Now() - _timeStartLevel);
  // Reading the flag also clears it, so a skip is not carried over to the next win.
  const bool skipped = UIFormGame::instance && std::exchange(UIFormGame::instance->IsSkip, false);
  if (!platform::IsEditor() && TrackingManager::instance) {
    TrackingManager::instance->LevelComplete(level, completions, duration, skipped, mode);
  }
  SaveManager::Save();
}

void LevelManager::ShowWinPanel() const {
  const Ref<UIFormGame> form = UIFormGame::instance;
  if (!form) return;

  // The last level is tested first, as nothing follows it.
  if (currentLevel == MAX_LEVEL()) {
    // The other two cases go by the highest unlocked level, not the one just won. With n levels
    // per special, a highest of n + 1 leaves no remainder and leads to the fake next button, while
    // n + 2 gives the ordinary panel.
    form->ShowEndGameWithoutNext();
  } else if ((HighestUnlockedLevel() - 1) % kLevelsPerSpecial != 0) {
    form->ShowEndGame();
  } else {
    prefs::SetString(pref_keys::kAllowMove, "true");
    form->ShowEndGameWithFakeNext();
  }
}

}  // namespace kk
