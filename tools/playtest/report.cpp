/*
 * Formats a finished run as one line of JSON, and fails it if the world counted any fault, even
 * when the level went as expected.
 */
#include "playtest/report.h"

namespace kk::playtest {

Report::Report(std::string_view scene, Session& session, bool won, float seconds, bool fine) {
  const World& world = session.world();
  // Add inserts before the last two characters, so the line must end in the brace and newline.
  lines =
      fmt::format(R"({{"scene": "{}", "seed": {}, "won": {}, "seconds": {:.2f}, "faults": {}}})",
                  scene, world.seed(), won, seconds, world.Faults()) +
      "\n";
  ok = fine && world.Faults() == 0;
  if (world.Faults() > 0) {
    fmt::print(stderr, "{} seed {}: {}\n", scene, world.seed(), world.FaultTexts().front());
  }
}

Report& Report::Append(const Report& other) {
  lines += other.lines;
  ok = ok && other.ok;
  return *this;
}

}  // namespace kk::playtest
