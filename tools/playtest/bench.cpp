#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "playtest/commands.h"
#include "playtest/display.h"

namespace kk::playtest {
namespace {

double MillisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

std::string Figure(double value) { return fmt::format("{:.2f}", value); }

std::string Percentile(std::vector<double> values, size_t percent) {
  std::ranges::sort(values);
  return Figure(values.at((values.size() - 1) * percent / 100));
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

Report Bench(const Run& run) {
  Display display(run.game.screenSize);
  Session session(run.game);
  std::vector<double> logic, whole;
  session.frame = [&] {
    double drawing = 0;
    whole.push_back(MillisecondsOf([&] {
      session.world().Step(Hand::kFrame,
                           [&] { drawing = MillisecondsOf([&] { display.Draw(); }); });
    }));
    logic.push_back(whole.back() - drawing);
  };

  // The load is the frame in which the level comes in and is first drawn.
  session.WaitForLevel();
  const double load = whole.back();
  logic.clear();
  whole.clear();

  const bool won = session.Solve(run.game.scene);
  return Report(run.game.scene, session, won, session.Seconds(), won)
      .Add("load_ms", Figure(load))
      .Add("logic_ms_p99", Percentile(logic, 99))
      .Add("frame_ms_p50", Percentile(whole, 50))
      .Add("frame_ms_p99", Percentile(whole, 99))
      .Add("rss_mb", Figure(PeakMegabytes()));
}

}  // namespace kk::playtest
