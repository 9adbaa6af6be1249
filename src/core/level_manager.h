#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/level_map.h"
#include "engine/scene/object.h"

namespace kk {

// The road of a level: its start, its scenes, and what follows from its win.
//
// A normal level is known by its catalogue position, from 1 to MAX_LEVEL(), which the level map
// turns into the number of a scene. A special level is known by its own number.
class LevelManager : public Component {
 public:
  static constexpr int MAX_SPECIAL_LEVEL = 9;
  static constexpr int kLevelsPerSpecial = 8;  // Each block of these opens a special level.

  static inline Ref<LevelManager> instance;
  static inline int currentLevel = 0;         // 0 in a special level
  static inline int currentSpecialLevel = 0;  // the one that was started last

  std::optional<LevelMap> level_match;

  static int MAX_LEVEL();
  // Of the saved progress, within the catalogue; 0 when nothing is unlocked.
  static int HighestUnlockedLevel();
  // Sets the record's count of the special levels that progress has opened.
  static void CountOpenSpecialLevels();

  void SetLevel(int level);
  void SetSpecialLevel(int level);
  // Loads the current level afresh, normal or special. It does not count as another start.
  void RestartLevel();
  // Adds the scene of a position to those that are loaded, and does nothing else.
  void LoadLevel(int level);

  void OnEndGame();
  void OnEndSpecialGame();

  // The scene number of a position. It comes from outside, so it may name no scene, or be below 1.
  int GetLevelConfig(int level) const;
  void LoadRemoteConfig();
  // For the rest of the run, this position leads to this scene number whatever the map says.
  void PinScene(int level, int sceneNumber) { pinnedScenes_[level] = sceneNumber; }

 protected:
  void OnCreate() override;
  void OnStart() override { LoadRemoteConfig(); }
  void OnDestroy() override;

 private:
  void OnSceneLoaded(const std::string& scene);
  Routine LoadLevelAsync(int level);
  std::string SceneOf(int level) const;
  void BeginAttempt();
  void FinishAttempt(int level, int& completions, const char* mode);
  void ShowWinPanel() const;

  float _timeStartLevel = 0;  // scaled time
  std::map<int, int> pinnedScenes_;
};

}  // namespace kk
