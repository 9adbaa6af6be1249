#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"

namespace kk::test {

inline constexpr float kFrame = 1.f / 60;

// A World of its own for each test. A fault that the test has not taken fails it.
class SceneTest : public ::testing::Test {
 protected:
  SceneTest();
  ~SceneTest() override;

  // Mounts the baked package, for tests that use the game's own content.
  void UseContent();
  // A plain white box of that size, as if drawn at `at`; and a clip with no samples.
  Sprite AddSprite(std::string name, Vec2 size = {1, 1}, Vec2 at = {0, 0});
  AudioClip AddClip(std::string name, float seconds = 0.1f);
  void AddDocument(std::string kind, std::string name, std::string text);

  // Loads the text of a scene file alone. Its components are created, and start with the next Step.
  void Load(std::string text);

  void Step(int frames = 1);
  void Pass(float seconds);  // of real time, in frames

  // Active or not. They throw when there is none.
  static Ref<Object> Find(std::string_view path);
  template <class T>
  static Ref<T> Find(std::string_view path) {
    return &*Find(path)->Get<T>();
  }

  // The pointer, in screen pixels. Each call runs a frame.
  void PressScreen(Vec2 point);
  void MoveScreen(Vec2 point);
  void Release();

  // The number of faults since the last call.
  int TakeFaults();

  std::vector<std::string> logLines;
  World world;

 private:
  int takenFaults_ = 0;
};

}  // namespace kk::test
