#pragma once

#include <map>
#include <vector>

#include "engine/scene/object.h"

namespace kk {

// The player's progress. The fields' names are those of the stored form, so they stay as they are.
// A stored number may lie outside the catalogue: readers ignore it, and it stays in the record.
struct SaevData {
  int campaignLevel = 0;                   // older progress, which start-up migrates
  std::vector<int> favoriteLevels;         // the unlocked catalogue positions, each once
  std::vector<int> speicalLevels;          // special levels unlocked by a video, each once
  int totalSpecialLevels = 0;              // Special levels up to this one are open by progress.
  std::map<int, int> totalRetries;         // completions, by position; no entry until the first
  std::map<int, int> totalSpecialRetries;  // the same, by special level

  bool operator==(const SaevData&) const = default;
};

// Keeps the progress in the preferences. Whoever changes the record saves it.
class SaveManager : public Component {
 public:
  static inline SaevData saveData;

  static Ref<SaveManager> Instance() { return instance_; }

  // Stored text that cannot be read gives an empty record, and is copied to another key.
  static void Load();
  static void Save();  // to disk, at once

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  static inline Ref<SaveManager> instance_;
};

}  // namespace kk
