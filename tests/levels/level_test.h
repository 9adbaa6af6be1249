#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "playtest/session.h"
#include "playtest/solver.h"

namespace kk::test {

// A level in the whole game, for trying its wrong moves and thresholds. (That it can be won is
// playtest's business.) A fault fails the test.
class LevelTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) EXPECT_THAT(session_->world().FaultTexts(), ::testing::IsEmpty());
  }

  // Starts the level afresh, and lets it settle.
  Hand& Play(std::string scene, uint64_t seed = 1, Vec2 screenSize = {540, 960}) {
    TearDown();
    session_.emplace(
        Game::Options{.seed = seed, .screenSize = screenSize, .scene = std::move(scene)});
    session_->WaitForLevel();
    session_->hand().Wait(0.25f);
    return session_->hand();
  }

  playtest::Session& session() { return *session_; }
  static bool IsEnding() { return playtest::Session::IsEnding(); }

  // Active or not. They throw when there is none.
  static Ref<Object> Find(std::string_view path) { return &*FindObject(path, Among::All); }
  template <class T>
  static Ref<T> Find(std::string_view path) {
    return &*Find(path)->Get<T>();
  }

 private:
  std::optional<playtest::Session> session_;
};

}  // namespace kk::test
