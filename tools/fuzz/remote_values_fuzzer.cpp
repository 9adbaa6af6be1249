// Remote values as an earlier run stored them, read as the game reads them, the level map too.

#include "core/level_manager.h"
#include "core/remote_config_manager.h"
#include "engine/scene/world.h"
#include "engine/store/prefs.h"
#include "fuzz/fuzzer.h"

namespace kk::fuzz {

void Try(std::string_view input) {
  using Tarrow::Game::RemoteConfigManager;
  using enum Tarrow::Game::TypeRemoteConfig;

  World world;
  prefs::SetString("RemoteValues", input);
  const Ref<Object> managers = Object::Create("Managers");
  const auto config = managers->Add<RemoteConfigManager>();
  const auto levels = managers->Add<LevelManager>();
  config->isFirebaseInitialized = true;
  world.RunStartSteps();

  for (const auto key : {inter_capping, inter_start_level, star_review_target, remove_ads}) {
    config->GetValue(key);
  }
  for (int level = 1; level <= LevelManager::MAX_LEVEL(); ++level) levels->GetLevelConfig(level);
  Require(world.Faults() == 0);
}

}  // namespace kk::fuzz
