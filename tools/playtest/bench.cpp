/*
 * Measures what levels cost in time and memory. Both commands start from a settled, drawn home
 * screen and enter levels through a Session, with a Display to paint on. Bench installs its own
 * frame hook, which splits each frame into drawing and the rest, and reports the load apart from
 * the solving. Tour goes round a list of levels and reads the memory after each pass.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "playtest/commands.h"
#include "playtest/display.h"

namespace kk::playtest {
namespace {

constexpr float kSettleSeconds = 1;

double MillisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

std::string Figure(double value) { return fmt::format("{:.2f}", value); }

// Takes a copy, so sorting leaves the caller's frames in order. The index rounds down: of 200
// values, percent 99 picks index 199 * 99 / 100 = 197. There must be at least one value, or at()
// throws.
std::string Percentile(std::vector<double> values, size_t percent) {
  std::ranges::sort(values);
  return Figure(values.at((values.size() - 1) * percent / 100));
}

// The highest the process has ever reached, so it never falls between levels; Linux gives it in
// kilobytes.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double ResidentMegabytes() {
  double mapped = 0, resident = 0;  // pages
  if (!(std::ifstream("/proc/self/statm") >> mapped >> resident)) Fail("cannot read the memory");
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The game's own thread only. Unlike the time on the wall, it hardly grows on a busy machine.
double ProcessorMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// A player comes to a level from the home screen, with the graphics driver long since started.
void ShowHome(Session& session, Display& display) {
  if (!session.hand().WaitUntil([] { return scenes::ActiveName() == "Home"; })) {
    Fail("the home screen does not come");
  }
  session.hand().Wait(kSettleSeconds);
  display.Draw();
}

}  // namespace

Report Bench(const Run& run) {
  Display display(run.game.screenSize);
  Game::Options options = run.game;
  options.scene = "Home";
  Session session(options);
  ShowHome(session, display);

  std::vector<double> logic, whole;
  session.frame = [&] {
    double drawing = 0;
    whole.push_back(MillisecondsOf([&] {
      session.world().Step(Hand::kFrame,
                           [&] { drawing = MillisecondsOf([&] { display.Draw(); }); });
    }));
    // Drawing runs inside Step, so it is taken off again: a frame of 9 ms with 6 ms of drawing has
    // 3 ms of logic.
    logic.push_back(whole.back() - drawing);
  };

  // The load is all the work from the choice of the level to its first picture.
  const double before = ProcessorMilliseconds();
  const double load = MillisecondsOf([&] { session.Enter(run.game.scene); });
  const double loadProcessor = ProcessorMilliseconds() - before;
  // Whatever the hook recorded during the load would distort the percentiles, which are for the
  // solving only.
  logic.clear();
  whole.clear();

  const bool won = session.Solve(run.game.scene);
  return Report(run.game.scene, session, won, session.Seconds(), won)
      .Add("load_ms", Figure(load))
      .Add("load_cpu_ms", Figure(loadProcessor))
      .Add("logic_ms_p99", Percentile(logic, 99))
      .Add("frame_ms_p50", Percentile(whole, 50))
      .Add("frame_ms_p99", Percentile(whole, 99))
      .Add("rss_mb", Figure(PeakMegabytes()));
}

Report Tour(const Run& run) {
  Display display(run.game.screenSize);
  Session session(run.game);
  ShowHome(session, display);

  Report tour;
  for (int pass = 1; pass <= run.passes; ++pass) {
    for (const std::string& scene : run.tour) {
      session.Enter(scene);
      display.Draw();
      session.hand().Wait(kSettleSeconds);
      display.Draw();
    }
    // This can fall from pass to pass, unlike the peak. The two come from different sources, hence
    // the max that keeps the peak from showing less.
    const double resident = ResidentMegabytes();
    tour.Append(Report("tour", session, false, session.Seconds(), true)
                    .Add("pass", pass)
                    .Add("levels", run.tour.size())
                    .Add("resident_mb", Figure(resident))
                    .Add("peak_mb", Figure(std::max(resident, PeakMegabytes()))));
  }
  return tour;
}

}  // namespace kk::playtest
