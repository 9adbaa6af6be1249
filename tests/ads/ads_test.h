/*
 * Runs the whole game inside a test: Launch starts a session, Wait and Press drive it, and Quit
 * ends it and expects that it raised no faults. The folder belongs to the fixture and not to the
 * session, so a second Launch in the same test finds the saves of the first. Log lines gather in
 * logLines across launches until a test clears them.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "ads/admob_manager.h"
#include "ads/max_ads_manager.h"
#include "core/save_manager.h"
#include "engine/base/log.h"
#include "engine/ui/pointer_events.h"
#include "playtest/session.h"
#include "services/house_ads.h"
#include "services/stand_in.h"
#include "support/temp_folder.h"

namespace kk::test {

// The whole game, with its saves in a folder that outlasts a launch.
class AdsTest : public ::testing::Test {
 protected:
  AdsTest() {
    options.dataFolder = folder.Path();
    options.scene = "Level1";
    log::SetListener([this](log::Level, std::string_view line) { logLines.emplace_back(line); });
  }

  // The session ends while the listener can still write to logLines. The listener holds a pointer
  // to this fixture, so it must be detached before the members go.
  ~AdsTest() override {
    Quit();
    log::SetListener({});
  }

  // `prepare` runs before the first frame; then the services get time to come up.
  void Launch(
      const std::function<void()>& prepare = [] {}, float seconds = 2) {
    Quit();
    session.emplace(options);
    prepare();
    Wait(seconds);
  }

  void Quit() {
    if (session) EXPECT_THAT(session->world().FaultTexts(), ::testing::IsEmpty());
    session.reset();
  }

  void Wait(float seconds) { session->hand().Wait(seconds); }
  void Press(const std::string& name) {
    session->PressButton([&] { return FindObject(name); }, name);
    Wait(0.1f);
  }
  void Win() { ASSERT_TRUE(session->Solve("Level1")); }

  static bool Shows(std::string_view name) { return static_cast<bool>(FindObject(name)); }
  static services::Failures& Failures() { return World::Get<services::Failures>(); }
  static void UnlockUpTo(int level) { SaveManager::saveData.favoriteLevels = {1, level}; }

  TempFolder folder;
  Game::Options options;
  std::vector<std::string> logLines;
  std::optional<playtest::Session> session;
};

}  // namespace kk::test
