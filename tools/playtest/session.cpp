/*
 * Drives the game through a hand whose every frame comes back to Step. PlayUntil sets a condition
 * that Step tests after each frame; once it holds, Step throws Interrupted, which unwinds the
 * gesture back to PlayUntil. Solvers therefore need no checks of their own for the level's end.
 */
#include "playtest/session.h"

#include "core/direct_start.h"
#include "core/level_base.h"
#include "engine/ui/pointer_events.h"
#include "playtest/solver.h"
#include "screens/game_form.h"

namespace kk::playtest {
namespace {

constexpr float kSolveSeconds = 300;
constexpr float kEndingSeconds = 30;
constexpr float kBreather = 0.25f;  // before the first move, and between two calls of a solver

// Unwinds a gesture. It is no std::exception, so that nothing on the way takes it for an error.
struct Interrupted {};

}  // namespace

// The hand gets the complement of the seed, so its number differs from the game's while both still
// follow from the one seed.
Session::Session(const Game::Options& options)
    : game_(options), hand_(~options.seed, [this] { Step(); }) {}

Ref<LevelBase> Session::Level() {
  Ref<LevelBase> level;
  World::ForEachRunning<LevelBase>([&](LevelBase& each) { level = &each; });
  return level;
}

bool Session::IsEnding() { return IsWon() || (Level() && Level()->isEndingGame); }

bool Session::IsWon() {
  return UIFormGame::instance && UIFormGame::instance->uiWinGame->object()->IsActive();
}

void Session::Step() {
  frame ? frame() : world().Step(Hand::kFrame);
  if (interrupt_ && interrupt_()) throw Interrupted();
}

void Session::WaitForLevel() {
  if (!hand_.WaitUntil([] { return Level() && UIFormGame::instance && !IsEnding(); })) {
    Fail("no level has started");
  }
}

void Session::Enter(const std::string& scene) {
  const Ref<LevelBase> old = Level();
  StartDirectly(scene);
  // The old reference turns null once its level is gone. Without this wait, WaitForLevel could
  // accept the level being left.
  if (!hand_.WaitUntil([&] { return !old; })) Fail("{} does not start", scene);
  WaitForLevel();
}

void Session::PressButton(const std::function<Ref<Object>()>& find, std::string_view what) {
  const auto isReady = [&] { return find() && find()->IsActive() && ui::IsPressable(find()); };
  if (!hand_.WaitUntil(isReady)) Fail("the button {} cannot be pressed", what);
  hand_.TapAt(find());
}

void Session::PlayUntil(const std::function<bool()>& enough, float seconds,
                        const std::function<void()>& play) {
  const float end = Seconds() + seconds;
  const auto isOver = [&] { return enough() || Seconds() >= end; };
  while (!isOver()) {
    // When the scene is loaded anew, all that the player had in view is gone.
    interrupt_ = [&, level = Level().id()] { return isOver() || Level().id() != level; };
    try {
      hand_.Wait(kBreather);
      if (Level()) play();
    } catch (const Interrupted&) {
    } catch (...) {
      // The condition refers to local variables of this call, so it must not outlive it.
      interrupt_ = {};
      throw;
    }
    // Cleared before the release, so that no frame run there can throw Interrupted outside the
    // try.
    interrupt_ = {};
    hand_.Release();
  }
}

void Session::Uninterrupted(const std::function<void()>& act) {
  // The condition is only set aside: once it is back, the next Step tests it and may throw then.
  const auto interrupt = std::exchange(interrupt_, {});
  try {
    act();
  } catch (...) {
    interrupt_ = interrupt;
    throw;
  }
  interrupt_ = interrupt;
}

bool Session::Solve(const std::string& scene) {
  const Solver solver = SolverOf(scene);
  if (!solver) return false;
  PlayUntil(IsEnding, kSolveSeconds, [&] { solver(hand_); });
  return IsEnding() && hand_.WaitUntil(IsWon, kEndingSeconds);
}

}  // namespace kk::playtest
