// Which scene stands at which position of the catalogue.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kk {

// From a position to a scene number, both in decimal.
using LevelMap = std::map<std::string, std::string>;

// As JSON, in the order of the positions.
std::string DefaultLevelMapText();

// Nothing for the JSON null. Throws at anything else that is not an object of plain values.
std::optional<LevelMap> ParseLevelMap(std::string_view text);

// Nothing unless the text is one decimal integer of 32 bits; blanks around it are allowed.
std::optional<int> ParseDecimal(std::string_view text);

// A level is two scenes: its own, and this one with the game screen.
inline constexpr const char* kGameScreenScene = "Level";
std::string LevelSceneName(int sceneNumber);
std::string SpecialLevelSceneName(int level);
// The reverse; nothing for any other scene.
std::optional<int> LevelSceneNumber(std::string_view scene);
std::optional<int> SpecialLevelNumber(std::string_view scene);

}  // namespace kk
