/*
 * Runs the game's own scenes one fixed frame at a time and works them with simulated pointer
 * presses. The constructor mounts the baked content and adds an empty level scene, so that tests
 * reach normal levels without real gameplay. Launch goes through the loading scene to the home
 * screen, and LaunchLevel pins empty scenes before it taps a tile, since the pin must be there
 * when the level loads. The waiting helpers poll the scene between frames, so their limits count
 * game time, not wall-clock time.
 */
#include "screens_test.h"

#include "core/direct_start.h"
#include "core/level_base.h"
#include "core/level_manager.h"
#include "core/remote_config_manager.h"
#include "core/save_manager.h"
#include "engine/audio/audio.h"
#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"

namespace kk::test {

ScreensTest::ScreensTest() {
  UseContent();
  AddDocument("scene", LevelSceneName(kEmptyScene), "objects: {Stage: {LevelBase: {}}}");
  // The mounted content may already hold this scene, and then the real one is used.
  if (!scenes::Exists("SpecialLevel5")) {
    AddDocument("scene", "SpecialLevel5", "objects: {Stage: {LevelBase: {isSpecialLevel: true}}}");
  }
  // Counts click sounds for as long as the fixture lives; TakeClicks reads the count and sets it
  // back to zero.
  audio::SetListener(
      [this](const audio::Played& sound) { clicks_ += sound.clip->name == "click"; });
}

void ScreensTest::Launch(int unlocked) {
  scenes::Load("Loading");
  StartDirectly("Level");
  Pass(2);  // The services come up.
  // The list is filled before the home scene loads, so that the screen is built from it. For
  // unlocked = 3 it gains 1, 2 and 3.
  for (int level = 1; level <= unlocked; ++level) {
    SaveManager::saveData.favoriteLevels.push_back(level);
  }
  VisitHome();
}

void ScreensTest::VisitHome() {
  scenes::Load("Home");
  Step(8);
}

void ScreensTest::LaunchLevel(int level) {
  Launch(level);
  PinEmpty(level);
  Tap(fmt::format("LevelTile{}", level));
  WaitForLevel();
}

void ScreensTest::PinEmpty(int level) {
  // The following level is pinned too, so that going on from the first one also lands in an empty
  // scene.
  for (const int pinned : {level, level + 1}) LevelManager::instance->PinScene(pinned, kEmptyScene);
}

void ScreensTest::WaitForLevel() {
  WaitUntil([] { return FindFirst<LevelBase>() && Shown("Pause"); });
}

void ScreensTest::Tap(std::string_view name) {
  const Ref<Object> target = FindObject(name);
  ASSERT_TRUE(ui::IsPressable(target)) << name;
  PressScreen(ui::ScreenRect(target).Center());
  Release();
  Pass(0.4f);
}

void ScreensTest::WaitUntil(const std::function<bool()>& condition) {
  // 1200 frames, or 20 seconds of game time at 60 frames a second.
  constexpr int kPatience = 20 * 60;  // frames
  for (int frame = 0; frame < kPatience && !condition(); ++frame) Step();
  // Asks once more, so a condition met by the very last step still passes. A failed ASSERT leaves
  // only this helper, and the calling test runs on.
  ASSERT_TRUE(condition());
}

void ScreensTest::WatchVideo() {
  ASSERT_TRUE(Shown("AdVideo"));
  WaitUntil([] { return !Shown("AdVideo"); });
  Pass(0.2f);
}

void ScreensTest::Win() {
  FindFirst<LevelBase>()->EndGame();
  WaitUntil([] { return Shown("WinPanel"); });
  Pass(0.5f);
}

std::string ScreensTest::TextOf(std::string_view name) {
  return FindObject(name)->GetInChildren<Text>()->text;
}

void ScreensTest::SetPlatform(PlatformKind kind) { platform::CurrentSettings().platform = kind; }

void ScreensTest::SetRemoteValue(const std::string& key, int value) {
  const auto config = Tarrow::Game::RemoteConfigManager::instance;
  config->dictValue.at(key) = std::to_string(value);
  config->isFirebaseInitialized = false;
}

}  // namespace kk::test
