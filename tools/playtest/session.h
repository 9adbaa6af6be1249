#pragma once

#include <functional>
#include <string>

#include "app/game.h"
#include "playtest/hand.h"

namespace kk {
class LevelBase;
}

namespace kk::playtest {

// The whole game on a virtual clock, and a hand to play it with.
class Session {
 public:
  explicit Session(const Game::Options& options);

  Hand& hand() { return hand_; }
  World& world() { return game_.world(); }
  float Seconds() const { return Time::RealNow(); }

  // Runs each frame in place of World::Step, to time it or to draw it.
  std::function<void()> frame;

  static Ref<LevelBase> Level();
  static bool IsEnding();  // The level has reported its win.
  static bool IsWon();     // The win panel is up.

  // Throws when no level comes.
  void WaitForLevel();
  // Starts a level from wherever the game is, and runs up to its first frame.
  void Enter(const std::string& scene);
  // Taps a button of the screens as soon as it can be pressed. Throws when it never can.
  void PressButton(const std::function<Ref<Object>()>& find, std::string_view what);

  // Repeats `play` until `enough` holds or the time is up, even in the middle of a gesture, and
  // then lifts the finger.
  void PlayUntil(const std::function<bool()>& enough, float seconds,
                 const std::function<void()>& play);
  // Runs `act` to its end even if PlayUntil's time runs out or the level ends meanwhile: for a
  // gesture that must not be left half done, such as pausing and resuming.
  void Uninterrupted(const std::function<void()>& act);
  // Lets the scene's solver play on to the win panel. Returns whether it got there.
  bool Solve(const std::string& scene);

 private:
  void Step();

  Game game_;
  Hand hand_;
  std::function<bool()> interrupt_;
};

}  // namespace kk::playtest
