#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/settings.h"
#include "support/scene_test.h"

namespace kk::test {

// The real game, from its first scene on, worked by the pointer. Normal levels are empty ones.
class ScreensTest : public SceneTest {
 protected:
  static constexpr int kEmptyScene = 900;

  ScreensTest();

  // Starts the game on the home screen, with the levels up to that one unlocked.
  void Launch(int unlocked);
  void VisitHome();
  void LaunchLevel(int level);
  // Makes that level and the one after it empty ones.
  static void PinEmpty(int level);
  void WaitForLevel();

  // Fails unless a finger could press it.
  void Tap(std::string_view name);
  void WaitUntil(const std::function<bool()>& condition);
  void WatchVideo();
  void Win();

  static bool Shown(std::string_view name) { return static_cast<bool>(FindObject(name)); }
  static std::string TextOf(std::string_view name);
  static void SetPlatform(PlatformKind kind);
  static void SetRemoteValue(const std::string& key, int value);
  int TakeClicks() { return std::exchange(clicks_, 0); }

 private:
  int clicks_ = 0;
};

}  // namespace kk::test
