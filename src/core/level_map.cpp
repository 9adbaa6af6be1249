/*
 * Converts between catalogue positions, scene numbers and scene names, and holds the built-in
 * order of scenes. That order is written out as JSON and read back by the same parser that takes
 * any other map text. Nothing here checks that a scene exists.
 */
#include "core/level_map.h"

#include <charconv>

#include "core/json_fields.h"
#include "engine/base/error.h"

namespace kk {
namespace {

// clang-format off
constexpr int kDefaultOrder[] = {
     1, 40, 31,  5,  4, 49, 10, 47,  3, 18,
    28, 17,  2, 37,  9, 27, 52, 13, 51, 23,
    19, 50, 26, 22, 21, 32, 59, 14, 43, 25,
    11, 15, 34,  6, 20, 42,  8, 39, 45,  7,
    30, 16, 41, 63, 62, 44, 71, 24, 61, 29,
    48, 33, 54, 35, 55, 65, 57, 58, 46, 12,
    36, 53, 64, 38, 66, 67, 68, 70, 82, 56,
    69};
// clang-format on

// The positive number that ends a scene's name, if `nameOf` makes that name of it.
std::optional<int> NumberOf(std::string_view scene, std::string (*nameOf)(int)) {
  const auto number = ParseDecimal(scene.substr(scene.find_last_not_of("0123456789") + 1));
  // Building the name again rejects near matches: "Level07" gives 7, but 7 makes "Level7", and
  // "SpecialLevel3" ends in 3 without being "Level3". A name without final digits gives no number,
  // which never compares as above 0.
  return number > 0 && nameOf(*number) == scene ? number : std::nullopt;
}

}  // namespace

std::string DefaultLevelMapText() {
  json::Value map;
  int position = 0;
  // Positions count from 1, so the second entry becomes "2": "40". There are 71 positions, yet
  // scene numbers go up to 82, so neither can stand in for the other.
  for (const int scene : kDefaultOrder) map[std::to_string(++position)] = std::to_string(scene);
  return map.dump();
}

std::optional<LevelMap> ParseLevelMap(std::string_view text) {
  const auto object = json::ParseObject(text);
  if (!object) return {};

  LevelMap map;
  for (const auto& member : object->items()) {
    const json::Value& scene = member.value();
    if (scene.is_structured()) Fail("the value of '{}' is no text", member.key());
    // A bare 40 and a quoted "40" both end up as the text 40. Whether keys and values are numbers
    // is not checked here.
    map[member.key()] = scene.is_string() ? scene.get<std::string>() : scene.dump();
  }
  return map;
}

std::optional<int> ParseDecimal(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};

  int value = 0;
  const char* last = text.data() + text.find_last_not_of(kBlanks) + 1;
  const auto [end, error] = std::from_chars(text.data() + first, last, value);
  // A number too large for an int, or one with text after it as in "12a", is refused whole.
  if (error != std::errc() || end != last) return {};
  return value;
}

std::string LevelSceneName(int sceneNumber) { return fmt::format("Level{}", sceneNumber); }

std::string SpecialLevelSceneName(int level) { return fmt::format("SpecialLevel{}", level); }

std::optional<int> LevelSceneNumber(std::string_view scene) {
  return NumberOf(scene, LevelSceneName);
}

std::optional<int> SpecialLevelNumber(std::string_view scene) {
  return NumberOf(scene, SpecialLevelSceneName);
}

}  // namespace kk
