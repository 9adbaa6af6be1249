#pragma once

#include "core/direct_start.h"
#include "core/level_base.h"
#include "core/level_manager.h"
#include "core/level_map.h"
#include "core/save_manager.h"
#include "engine/platform/platform.h"
#include "engine/store/prefs.h"
#include "support/scene_test.h"
#include "support/web_server.h"

namespace kk::test {

// The real services and screens around empty levels, each of which is named after its scene.
class CoreTest : public SceneTest {
 protected:
  static constexpr float kServicesUp = 2;  // seconds from the launch

  CoreTest() {
    UseContent();
    scenes::SetBuildOrder({"Loading", "Init", "Home"});
    for (int number = 1; number <= 82; ++number) AddLevel(LevelSceneName(number), false);
    AddLevel(SpecialLevelSceneName(3), true);
  }

  void AddLevel(const std::string& scene, bool special) {
    AddDocument(
        "scene", scene,
        fmt::format("objects: {{{}: {{LevelBase: {{isSpecialLevel: {}}}}}}}", scene, special));
  }

  void Launch() {
    scenes::Load("Loading");
    Step();
  }

  void LaunchInto(const std::string& scene) {
    StartDirectly(scene);
    Launch();
    ASSERT_TRUE(Await([] { return scenes::ActiveName() != "Loading"; }));
  }

  // Steps until the condition holds, leaving the network its time.
  bool Await(const std::function<bool()>& done) {
    return StepUntil([this] { Step(); }, done);
  }

  static std::string RunningLevel() { return FindFirst<LevelBase>()->object()->name; }
  static bool Shows(std::string_view object) { return static_cast<bool>(FindObject(object)); }

  bool Logged(std::string_view text) const {
    return std::ranges::any_of(logLines, [&](auto& line) { return line.find(text) != line.npos; });
  }

  SaevData& progress = SaveManager::saveData;
};

}  // namespace kk::test
