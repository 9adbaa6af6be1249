// Plays the game without a window. Each run prints one line of JSON.

#include <CLI/CLI.hpp>
#include <deque>
#include <regex>
#include <thread>

#include "playtest/commands.h"
#include "playtest/solver.h"
#include "playtest/sprites_benchmark.h"
#include "playtest/worker.h"

namespace kk::playtest {
namespace {

// The play pointer also serves as the command's identity: ScenesFor, RunAll and Main compare it
// with Campaign, Tour, Bench and others to pick options and special cases. A command that wraps
// one of these in another function would lose that treatment.
struct Command {
  const char* name;
  const char* help;
  Report (*play)(const Run&);
  bool needsSolver;
};

// Monkey solves too, yet does not set needsSolver: it looks up the solver itself, and for a level
// that only a skip ends it expects not to win.
constexpr Command kCommands[] = {
    {"solve", "Each level's solver plays it", Solve, true},
    {"idle", "No input: the level must not be won", Idle, false},
    {"monkey", "Random input and pauses, then the solver", Monkey, false},
    {"leave", "Home, restart and skip at random moments", Leave, false},
    {"campaign", "From a first launch to the last special level", Campaign, false},
    {"bench", "Solves with drawing, and times it", Bench, true},
    {"tour", "Every level in one process, and the memory it takes", Tour, false},
};

// The subcommands share one of these, since only one of them is accepted per start. Its run is the
// pattern that RunAll copies for each scene and seed.
struct Arguments {
  std::vector<std::string> scenes;
  std::string seeds = "1", size = "540x960", settings;
  // hardware_concurrency may return 0 when the number is not known, and RunAll subtracts one from
  // jobs, so it must be at least 1.
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  Run run;
};

// "3-7" or "3"; "540x960"
std::pair<int, int> ParsePair(const std::string& text, char separator) {
  std::smatch match;
  // Eight digits at most keep std::stoi in range. With '-' the pattern becomes
  // (\d{1,8})(?:-(\d{1,8}))?, and the whole text has to match.
  if (!std::regex_match(text, match,
                        std::regex(fmt::format(R"((\d{{1,8}})(?:{}(\d{{1,8}}))?)", separator)))) {
    Fail("expected A{}B, not '{}'", separator, text);
  }
  // A lone number stands for both ends: "3" gives {3, 3}, so one seed, and "540" as a size gives a
  // square.
  return {std::stoi(match[1]), std::stoi(match[match[2].matched ? 2 : 1])};
}

std::vector<std::string> AllLevels() {
  Package package;
  package.Mount(InstalledPackage());
  auto scenes = package.DocumentNames("scene");
  std::erase_if(scenes, [&](const std::string& name) {
    return !package.FindDocument("scene", name)->bundle.starts_with("levels/");
  });
  // Shorter names come first, so that Level9 precedes Level10, which plain alphabetical order
  // would turn round.
  std::ranges::sort(scenes, {}, [](const auto& name) { return std::pair(name.size(), name); });
  return scenes;
}

std::vector<std::string> ScenesFor(const Command& command, std::vector<std::string> named) {
  // One empty name rather than an empty list, because RunAll starts its runs from a loop over the
  // scenes.
  if (command.play == Campaign) return {""};  // It starts in none.

  const auto levels = AllLevels();
  for (const std::string& scene : named) {
    if (std::ranges::count(levels, scene) == 0) throw Error(UnknownName("level", scene, levels));
  }
  auto scenes = named.empty() ? levels : named;
  // This drops levels registered with a null solver, even those named on the command line. A level
  // with no registration at all makes SolverOf throw, which ends the command before any run
  // starts.
  if (command.needsSolver) std::erase_if(scenes, [](auto& scene) { return !SolverOf(scene); });
  return scenes;
}

void AddSpritesCommand(CLI::App& app) {
  CLI::App& sub = *app.add_subcommand("sprites", "Times moving discs, and the same in bare GL");
  auto* count = sub.add_option("--count")->required()->check(CLI::PositiveNumber);
  auto* pixels = sub.add_option("--px")->required()->check(CLI::PositiveNumber);
  // The values exist only after parsing, so the callback reads them through the option pointers.
  // It copies those pointers, as the local variables are gone by then.
  sub.callback([=] {
    const SpritesFigures figures = RunSpritesBenchmark(count->as<int>(), pixels->as<int>());
    fmt::print("{{\"ms_per_frame\": {:.3f}, \"bare_gl_ms_per_frame\": {:.3f}, \"window\": {}}}\n",
               figures.msPerFrame, figures.bareGlMsPerFrame, figures.inWindow);
  });
}

bool RunAll(const Command& command, Arguments arguments) {
  Run& run = arguments.run;
  const auto [firstSeed, lastSeed] = ParsePair(arguments.seeds, '-');
  const auto [width, height] = ParsePair(arguments.size, 'x');
  if (firstSeed > lastSeed || width == 0 || height == 0) Fail("bad --seeds or --size");
  run.game.screenSize = {width, height};
  if (!arguments.settings.empty()) run.game.settings.Overlay(arguments.settings);
  // Bench measures time, and runs side by side would compete for the machine.
  if (command.play == Bench) arguments.jobs = 1;

  bool ok = true;
  std::deque<Worker> workers;
  // Finishes the oldest workers first, so the output follows the order of scenes and seeds,
  // whichever run is done first. A failed report clears ok for good, but the remaining runs still
  // go ahead.
  const auto finishDownTo = [&](size_t count) {
    for (; workers.size() > count; workers.pop_front()) {
      const Report report = workers.front().Finish();
      fmt::print("{}", report.lines);
      ok = ok && report.ok;
    }
  };

  auto scenes = ScenesFor(command, arguments.scenes);
  // A tour is a single run per seed that starts in Home; the list of levels moves into run.tour
  // for it to pass through.
  if (command.play == Tour) run.tour = std::exchange(scenes, {"Home"});
  for (const std::string& scene : scenes) {
    for (int seed = firstSeed; seed <= lastSeed; ++seed) {
      Run each = run;
      each.game.scene = scene;
      each.game.seed = seed;
      // Solve and Idle leave the seed out of their picture names, so a later seed would write over
      // the first one's pictures. Monkey's names include it.
      if (seed != firstSeed && command.play != Monkey) each.shots.clear();
      // Makes room before starting another: with 4 jobs, it waits until 3 are left.
      finishDownTo(arguments.jobs - 1);
      workers.emplace_back(fmt::format("{} seed {}", scene, seed),
                           [&] { return command.play(each); });
    }
  }
  finishDownTo(0);
  return ok;
}

int Main(int argc, char** argv) {
  CLI::App app("Plays Knickknack without a window.");
  app.require_subcommand(1);
  Arguments arguments;
  bool ok = true;

  for (const Command& command : kCommands) {
    CLI::App& sub = *app.add_subcommand(command.name, command.help);
    if (command.play != Campaign)
      sub.add_option("scenes", arguments.scenes, "All levels when none is named");
    sub.add_option("--seeds", arguments.seeds, "A-B");
    sub.add_option("--size", arguments.size, "WxH");
    sub.add_option("--settings", arguments.settings, "A file to lay over the default settings");
    sub.add_option("--jobs", arguments.jobs, "Runs at a time")->check(CLI::PositiveNumber);
    if (command.play == Idle || command.play == Monkey)
      sub.add_option("--seconds", arguments.run.seconds);
    if (command.play == Solve || command.play == Idle || command.play == Monkey)
      sub.add_option("--shots", arguments.run.shots, "A folder for pictures");
    if (command.play == Tour)
      sub.add_option("--passes", arguments.run.passes)->check(CLI::PositiveNumber);
    // Runs inside CLI11_PARSE, so ok is settled before Main returns. The reference to command
    // stays good after the loop because it points into the static table.
    sub.callback([&] { ok = RunAll(command, arguments); });
  }

  AddSpritesCommand(app);

  CLI11_PARSE(app, argc, argv);
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace kk::playtest

int main(int argc, char** argv) {
  // CLI11_PARSE handles only the parser's own errors; what a command's callback throws comes
  // through to here.
  try {
    return kk::playtest::Main(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
