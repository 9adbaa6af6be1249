/*
 * Plays a level with its solver, or leaves it without input, and reports whether that ended as it
 * should. For pictures, Solve first plays the whole run in a Worker to learn the frame numbers,
 * then plays it again and saves at those frames. Both runs must step the world alike, or the
 * pictures miss their moments.
 */
#include <sstream>

#include "playtest/commands.h"
#include "playtest/display.h"
#include "playtest/worker.h"

namespace kk::playtest {
namespace {

// The frames at which the three pictures are taken.
struct Moments {
  int start = 0, middle = 0, won = 0;
};

// A run repeats exactly, so a rehearsal tells when its middle will be.
Moments Rehearse(const Run& run) {
  constexpr int kSettleFrames = 12;
  const Worker rehearsal(run.game.scene, [&] {
    Session session(run.game);
    session.WaitForLevel();
    const int start = Time::Frame() + kSettleFrames;
    int lastTouch = start;
    // A frame function replaces the world's step, so it has to do the stepping itself.
    session.frame = [&] {
      session.world().Step(Hand::kFrame);
      if (session.hand().IsDown() && !Session::IsEnding()) lastTouch = Time::Frame();
    };
    session.Solve(run.game.scene);

    // The last picture shows the payoff, just before the win panel comes over it.
    Report report;
    // The middle lies halfway between the settled start and the last touch before the ending: 112
    // and 512 give 312. The numbers travel as text, since a Worker hands back a Report.
    report.lines = fmt::format("{} {} {}", start, (start + lastTouch) / 2, Time::Frame() - 1);
    return report;
  });
  Moments moments;
  std::istringstream(rehearsal.Finish().lines) >> moments.start >> moments.middle >> moments.won;
  return moments;
}

}  // namespace

Report Solve(const Run& run) {
  const std::string& scene = run.game.scene;
  const Moments moments = run.shots.empty() ? Moments() : Rehearse(run);
  std::optional<Display> display;
  if (!run.shots.empty()) display.emplace(run.game.screenSize);

  Session session(run.game);
  session.frame = [&] {
    session.world().Step(Hand::kFrame, [&] {
      for (const auto& [frame, name] :
           {std::pair{moments.start, "start"}, {moments.middle, "middle"}, {moments.won, "won"}}) {
        if (frame == Time::Frame())
          display->Save(fmt::format("{}/{}-{}.png", run.shots, scene, name));
      }
    });
  };
  session.WaitForLevel();
  const bool won = session.Solve(scene);
  return {scene, session, won, session.Seconds(), won};
}

Report Idle(const Run& run) {
  Session session(run.game);
  session.WaitForLevel();
  // Ends early if the level reports a win, which is the failure here.
  const bool won = session.hand().WaitUntil(Session::IsEnding, run.seconds);
  if (!run.shots.empty()) {
    Display(run.game.screenSize).Save(fmt::format("{}/{}-idle.png", run.shots, run.game.scene));
  }
  return {run.game.scene, session, won, session.Seconds(), !won};
}

}  // namespace kk::playtest
