// The preference file. Whatever it holds, the game can go on saving, and loses nothing by it.

#include "engine/content/file.h"
#include "engine/scene/world.h"
#include "engine/store/prefs.h"
#include "fuzz/fuzzer.h"
#include "support/temp_folder.h"

namespace kk::fuzz {
namespace {

constexpr const char* kKey = "value";  // The seeds hold one of each kind under it.

auto ReadEveryWay() {
  return std::tuple(prefs::GetString(kKey), prefs::GetInt(kKey), prefs::GetFloat(kKey));
}

}  // namespace

void Try(std::string_view input) {
  const test::TempFolder folder;
  const std::string path = folder.Write("preferences.json", input);
  const World world;
  prefs::Open(path);
  if (!std::filesystem::exists(path)) Require(ReadFile(path + ".unreadable-1") == input);

  const auto before = ReadEveryWay();
  prefs::SetInt("added", 7);
  prefs::Flush();
  prefs::Open(path);
  Require(prefs::GetInt("added") == 7);
  Require(ReadEveryWay() == before);
}

}  // namespace kk::fuzz
