/*
 * Puts the package, settings, data folder, preferences and aspect in place before it asks for a
 * scene. The listener is added before that too, so the first load is logged.
 */
#include "app/game.h"

#include "core/direct_start.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/render/guides.h"
#include "engine/scene/screen.h"
#include "engine/store/prefs.h"

namespace kk {

Game::Game(const Options& options) : world_(options.seed) {
  world_.package().Mount(InstalledPackage());
  platform::CurrentSettings() = options.settings;
  platform::SetDataFolder(options.dataFolder);
  if (!options.dataFolder.empty()) prefs::Open(options.dataFolder + "/preferences.json");
  Screen::RequestAspect(options.screenSize.x / options.screenSize.y);

  scenes::Loaded().Add(
      [](const std::string& name, LoadMode) { log::Info("Loaded the scene {}", name); });
  guides::SetEnabled(platform::IsEditor());
  const std::vector<std::string> buildOrder = {"Loading", "Init", "Home"};
  scenes::SetBuildOrder(buildOrder);
  scenes::Load(buildOrder.front());
  // The first scene of the build order is asked for in either case, so naming it here adds
  // nothing.
  if (!options.scene.empty() && options.scene != buildOrder.front()) StartDirectly(options.scene);
}

// The world is a member, so it is still alive while this body runs.
Game::~Game() { platform::SetAppState(platform::AppState::Quitting); }

}  // namespace kk
