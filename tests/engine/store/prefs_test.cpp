/*
 * Saves preferences in a temporary folder and reads them back after simulated restarts, with
 * damaged files and a full disk among the cases. Restart replaces the World and opens the same
 * path again, so a value read afterwards has been through the file. Values wait in memory until a
 * flush, a move to the background or a restart.
 */
#include "engine/store/prefs.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>

#include "engine/content/file.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace kk {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Prefs : public testing::Test {
 protected:
  Prefs() { Restart(); }

  void Restart() {
    // Ends the old world before the new one is built.
    world.emplace();
    prefs::Open(path);
  }

  // The path is built from the folder, so the folder must be declared first. The world comes last
  // and so is destroyed while the folder still exists.
  test::TempFolder folder;
  std::string path = folder.Path() / "new/prefs.json";
  std::optional<World> world;
};

TEST_F(Prefs, KeepEachKindOfValueBetweenRuns) {
  prefs::SetString("text", "a \"quoted\"\nlíne");
  prefs::SetInt("int", -2147483647 - 1);
  prefs::SetFloat("float", 0.1f);
  prefs::SetInt("whole", 1);
  prefs::SetInt("gone", 1);
  Restart();
  // The number is the same but the kind changes from int to float, and that alone must be stored.
  prefs::SetFloat("whole", 1);
  Restart();
  // The key is already in the file, so its removal has to be saved too.
  prefs::Delete("gone");
  Restart();

  EXPECT_EQ(prefs::GetString("text"), "a \"quoted\"\nlíne");
  EXPECT_EQ(prefs::GetInt("int"), -2147483647 - 1);
  EXPECT_EQ(prefs::GetFloat("float"), 0.1f);
  EXPECT_EQ(prefs::GetFloat("whole", 7), 1);
  EXPECT_FALSE(prefs::Has("gone"));
}

TEST_F(Prefs, GiveTheFallbackForAnotherKindOrAnOutsizeNumber) {
  WriteFile(path, R"({"text": "3", "int": 3, "huge": 99999999999, "vast": 1e300})");
  Restart();

  EXPECT_EQ(prefs::GetInt("text", 7), 7);
  EXPECT_EQ(prefs::GetString("int", "none"), "none");
  // 99999999999 doesn't fit an int, nor 1e300 a float; both count as missing instead of being cut
  // down.
  EXPECT_EQ(prefs::GetInt("huge", 7), 7);
  EXPECT_EQ(prefs::GetFloat("vast", 7), 7);
  EXPECT_THROW(prefs::SetFloat("nan", NAN), Error);
}

TEST_F(Prefs, ReachTheDiskOnFlushAndInTheBackgroundOnly) {
  prefs::SetInt("first", 1);
  world->Step(1);
  EXPECT_FALSE(fs::exists(path));
  prefs::Flush();
  EXPECT_THAT(ReadFile(path), HasSubstr("first"));

  prefs::SetString("second", "not UTF-8: \xff");
  platform::SetAppState(platform::AppState::Background);
  EXPECT_THAT(ReadFile(path), HasSubstr("second"));
}

TEST_F(Prefs, SetEveryUnreadableFileAside) {
  const std::string broken[] = {"{\"cut\": ", "", "[1]", "{\"deep\": [[]]}"};
  for (const std::string& text : broken) {
    // The old world must be gone before the file is replaced, or its unsaved values could
    // overwrite the broken text.
    world.reset();
    WriteFile(path, text);
    Restart();
    prefs::SetInt("fresh", 1);
  }
  Restart();

  EXPECT_EQ(prefs::GetInt("fresh"), 1);
  for (int i = 0; i < 4; ++i) {
    // Each broken file is kept whole under the next free number.
    EXPECT_EQ(ReadFile(fmt::format("{}.unreadable-{}", path, i + 1)), broken[i]);
  }
}

TEST_F(Prefs, KeepTheOldFileOnAFullDiskAndTryAgain) {
  prefs::SetString("save", "old");
  prefs::Flush();
  const std::string old = ReadFile(path);

  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{100, usual.rlim_max};
  // A write beyond the limit raises this signal, which by default ends the process. Ignored, it
  // lets the write fail with an error, as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  prefs::SetString("save", std::string(1000, 'n'));
  prefs::Flush();
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_EQ(ReadFile(path), old);
  // The failed attempt leaves no half-written file beside the old one.
  EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(path).parent_path()), {}), 1);
  // The value was kept after the failure, so a second flush needs no new Set.
  prefs::Flush();
  EXPECT_THAT(ReadFile(path), HasSubstr("nnn"));
}

}  // namespace
}  // namespace kk
