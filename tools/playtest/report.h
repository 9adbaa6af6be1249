#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playtest/session.h"

namespace kk::playtest {

// One run of one scene, as asked for on the command line.
struct Run {
  Game::Options game;
  float seconds = 30;             // of idling or of random input
  std::string shots;              // a folder; empty for none
  std::vector<std::string> tour;  // the levels of a pass
  int passes = 3;
};

// What a run prints, and whether it did what it should.
struct Report {
  // Begins the line that every run has, and complains on stderr of any faults.
  Report(std::string_view scene, Session& session, bool won, float seconds, bool ok);
  Report() = default;

  template <class T>
  Report& Add(std::string_view key, const T& value) {
    lines.insert(lines.size() - 2, fmt::format(", \"{}\": {}", key, value));
    return *this;
  }
  Report& Append(const Report& other);

  std::string lines;  // JSON, one object to a line
  bool ok = true;
};

}  // namespace kk::playtest
