#include "core/direct_start.h"

#include "ads/admob_manager.h"
#include "core/level_manager.h"
#include "core/level_map.h"
#include "core/ui_loading.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace kk {
namespace {

// Nothing special happens at this position: it has the banner, no rating popup and a plain win.
constexpr int kBorrowedPosition = 3;

int PositionOf(int sceneNumber) {
  for (int level = 1; level <= LevelManager::MAX_LEVEL(); ++level) {
    if (LevelManager::instance->GetLevelConfig(level) == sceneNumber) return level;
  }
  return kBorrowedPosition;
}

Routine StartWhenReady(std::string scene) {
  co_await Until([] { return static_cast<bool>(LevelManager::instance); });
  if (UILoading::Instance) UILoading::Instance->object()->SetActive(false);
  // A banner that is asked for any earlier does not come.
  co_await Until([] { return AdmobManager::instance->isAdmobInited; });

  const Ref<LevelManager> flow = LevelManager::instance;
  if (const auto number = LevelSceneNumber(scene)) {
    const int level = PositionOf(*number);
    flow->PinScene(level, *number);  // A remote map that comes later must not change a restart.
    flow->SetLevel(level);
  } else if (const auto special = SpecialLevelNumber(scene)) {
    flow->SetSpecialLevel(*special);
  } else {
    scenes::Load(scene);
  }
}

}  // namespace

void StartDirectly(const std::string& scene) {
  if (!scenes::Exists(scene)) {
    throw Error(UnknownName("scene", scene, World::Current().package().DocumentNames("scene")));
  }
  StartDetachedTask(StartWhenReady(scene));
}

}  // namespace kk
