// Keeps the shape that docs/architecture.md describes, by reading every #include below src/.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace kk {
namespace {

namespace fs = std::filesystem;

// One include as written in the source; from is relative to src/, and external is true for angle
// brackets.
struct Include {
  std::string from;    // "engine/audio/speaker.cpp"
  std::string header;  // "engine/base/log.h", "AL/alext.h"
  bool external = false;
};

// Scans the text without preprocessing, so includes inside inactive #if branches are collected
// too. The directive has to start in the first column: indented ones are passed over.
std::vector<Include> AllIncludes() {
  const fs::path root = fs::path(KK_SOURCE_DIR) / "src";
  std::vector<Include> includes;
  for (const fs::path& path : fs::recursive_directory_iterator(root)) {
    if (path.extension() != ".h" && path.extension() != ".cpp") continue;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
      if (!line.starts_with("#include")) continue;
      const size_t open = line.find_first_of("<\"");
      if (open == line.npos) continue;  // FreeType names its headers by macros.
      // For #include "engine/base/log.h" the opening quote is at 9 and the closing one at 27, so
      // substr(10, 17) gives the bare path.
      const size_t close = line.find_first_of(">\"", open + 1);
      includes.push_back({path.lexically_relative(root), line.substr(open + 1, close - open - 1),
                          line.at(open) == '<'});
    }
  }
  return includes;
}

// The first `depth` folders of a path: "engine/audio".
std::string Folder(const std::string& path, int depth) {
  // Only parent folders are walked, so the file name never counts. A path with fewer folders gives
  // what it has: app/game.cpp at depth 2 is "app".
  fs::path folder;
  for (const auto& name : fs::path(path).parent_path()) {
    if (depth-- > 0) folder /= name;
  }
  return folder;
}

// Tells whether a quoted include is allowed. Folders of equal height may include one another, as
// core and screens do. A new top folder under src/ needs a height here, or its quoted includes are
// refused.
bool PointsDown(const std::string& from, const std::string& header) {
  static const std::map<std::string, int> kHeights = {
      {"engine", 0},    {"services", 1}, {"core", 2},   {"screens", 2}, {"toolkit", 2},
      {"utilities", 2}, {"ads", 2},      {"levels", 3}, {"app", 4}};
  // The interface that solvers are written against lives with the tool that runs them.
  if (header.starts_with("playtest/"))
    return fs::path(from).filename().string().starts_with("solver");

  const auto includer = kHeights.find(Folder(from, 1));
  const auto included = kHeights.find(Folder(header, 1));
  // A path such as ../../core/flow.h starts with "..", which has no height, so relative includes
  // fail here, as do headers named without a folder.
  if (includer == kHeights.end() || included == kHeights.end()) return false;
  // This comes before the height check because height alone would let app, at 4, include a level
  // at 3. Level code is open only to its own group: levels/main to levels/main, not to
  // levels/tarrow.
  if (included->first == "levels") return Folder(from, 2) == Folder(header, 2);
  return included->second <= includer->second;
}

// Empty for the standard and system headers, and for the libraries that anyone may use because
// they only compute: glm, fmt, JSON, zlib and xxHash.
std::string LibraryOf(const std::string& header) {
  // Matching is by prefix and is case sensitive, so "hb" covers hb.h as well as hb-ft.h. Bullet
  // needs several entries because its headers start in several ways, all leading to one name.
  static const std::map<std::string, std::string> kPrefixes = {{"SDL", "SDL"},
                                                               {"GLES", "OpenGL ES"},
                                                               {"EGL/", "EGL"},
                                                               {"box2d/", "Box2D"},
                                                               {"bt", "Bullet"},
                                                               {"Bullet", "Bullet"},
                                                               {"bullet/", "Bullet"},
                                                               {"LinearMath/", "Bullet"},
                                                               {"AL/", "OpenAL"},
                                                               {"ft2build", "FreeType"},
                                                               {"freetype/", "FreeType"},
                                                               {"hb", "HarfBuzz"},
                                                               {"yaml-cpp/", "yaml-cpp"},
                                                               {"spdlog/", "spdlog"},
                                                               {"curl/", "libcurl"},
                                                               {"zstd", "Zstandard"}};
  for (const auto& [prefix, library] : kPrefixes) {
    if (header.starts_with(prefix)) return library;
  }
  // Each stb header counts as a library of its own, named by its stem: stb_image.h becomes
  // "stb_image". Two of them may therefore live in different folders.
  return header.starts_with("stb") ? fs::path(header).stem().string() : "";
}

TEST(Layering, TheRuleTellsUpFromDown) {
  EXPECT_TRUE(PointsDown("levels/main/cat/cat.cpp", "levels/main/common/slot.h"));
  EXPECT_TRUE(PointsDown("core/flow.cpp", "screens/form.h"));
  EXPECT_FALSE(PointsDown("engine/ui/button.cpp", "core/flow.h"));
  EXPECT_FALSE(PointsDown("levels/tarrow/tv/tv.cpp", "levels/main/common/slot.h"));
  EXPECT_FALSE(PointsDown("app/game.cpp", "levels/main/cat/cat.h"));
  EXPECT_FALSE(PointsDown("engine/ui/button.cpp", "../../core/flow.h"));
}

TEST(Layering, IncludesPointDown) {
  const auto includes = AllIncludes();
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(includes.empty());
  for (const auto& [from, header, external] : includes) {
    EXPECT_TRUE(external || PointsDown(from, header)) << from << " includes " << header;
  }
}

TEST(Layering, EachLibraryStaysInOneEngineFolder) {
  std::map<std::string, std::set<std::string>> users;
  for (const auto& [from, header, external] : AllIncludes()) {
    // Quoted headers get an empty name and are skipped, since the heights already cover them.
    const std::string library = external ? LibraryOf(header) : "";
    if (!library.empty()) users[library].insert(Folder(from, 2));
  }
  for (const auto& [library, folders] : users) {
    // ElementsAre with one matcher demands exactly one folder. {"engine/audio"} passes;
    // {"engine/audio", "services"} fails on size, and {"core"} on its prefix.
    EXPECT_THAT(folders, testing::ElementsAre(testing::StartsWith("engine/"))) << library;
  }
}

}  // namespace
}  // namespace kk
