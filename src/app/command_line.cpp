/*
 * Turns the program's arguments into a CommandLine, whose fields the parser fills directly. The
 * size goes through ParseSize, which splits it at the first x and has ParseSide check both halves.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "engine/base/error.h"
#include "engine/platform/platform.h"

namespace kk {
namespace {

constexpr int kSmallestSide = 90;
constexpr int kLargestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  // The number must use up the whole text. Empty text or an overflowing number leaves side at 0,
  // which the range check then refuses.
  const bool whole = std::from_chars(text.data(), end, side).ptr == end;
  if (!whole || side < kSmallestSide || side > kLargestSide) return std::nullopt;
  return side;
}

}  // namespace

Vec2 ParseSize(const std::string& text) {
  const size_t cross = text.find('x');
  const auto width = ParseSide(text.substr(0, cross));
  // Without an x, the width is read from the whole text and the height stays empty. In 540x960x2
  // the height's text is 960x2, where reading stops early, so it is refused.
  const auto height = cross == text.npos ? std::nullopt : ParseSide(text.substr(cross + 1));
  if (!width || !height) {
    Fail("'{}' is no size: write it like 540x960, with sides from {} to {}", text, kSmallestSide,
         kLargestSide);
  }
  return Vec2(*width, *height);
}

std::optional<CommandLine> CommandLine::Parse(int argc, const char* const* argv) {
  CommandLine line;
  CLI::App parser("A collection of short touch puzzles.", "knickknack");
  parser.set_version_flag("--version", platform::Version());
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { line.size = ParseSize(text); },
          "The window's size")
      ->type_name("WxH");
  parser.add_option("--data-dir", line.dataFolder, "Where the save and the log go")
      ->type_name("DIR");
  parser.add_option("--settings", line.settingsFile, "Settings to lay over the built-in ones")
      ->type_name("FILE");
  parser.add_option("--scene", line.scene, "The scene to start in")->type_name("NAME");

  // CLI::Success derives from CLI::ParseError, so its handler has to come first, or --help would
  // end as a failure.
  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    parser.exit(answered);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    Fail("{} (try --help)", error.what());
  }
  return line;
}

}  // namespace kk
