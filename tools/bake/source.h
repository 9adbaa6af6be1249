#pragma once

#include <filesystem>
#include <string>

#include "engine/base/error.h"

namespace kk::bake {

namespace fs = std::filesystem;

// A line of a source file, for messages.
struct Place {
  std::string file;
  int line = 1;

  std::string Text() const { return fmt::format("{}:{}", file, line); }
};

template <class... Args>
[[noreturn]] void FailAt(const Place& place, fmt::format_string<Args...> format, Args&&... args) {
  Fail("{}: {}", place.Text(), fmt::format(format, std::forward<Args>(args)...));
}

// Runs a step that does not know where its input came from, and adds that to any error.
template <class Step>
auto Blaming(const Place& place, std::string_view subject, Step step) {
  try {
    return step();
  } catch (const std::exception& error) {
    FailAt(place, "{}: {}", subject, error.what());
  }
}

}  // namespace kk::bake
