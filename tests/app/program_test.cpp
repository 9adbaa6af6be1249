/*
 * Checks that the program explains in a single line why it cannot start, and that a Game applies
 * its options and saves when it ends. Complaint runs the real executable through the shell, with a
 * temporary folder as its home, and returns what it printed for the test to match. The Game tests
 * run inside the test process instead.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "app/game.h"
#include "engine/content/file.h"
#include "engine/scene/screen.h"
#include "engine/store/prefs.h"
#include "support/temp_folder.h"

namespace kk {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Program : public testing::Test {
 protected:
  // Runs the program without a display, and returns the one line that it must fail with.
  std::string Complaint(const fs::path& path, const std::string& options = "") {
    const std::string output = folder.Path() / "output";
    // An emptied environment carries no DISPLAY or WAYLAND_DISPLAY from the machine running the
    // tests. Both output streams go to one file, which each run overwrites.
    const int status = std::system(
        fmt::format("env -i HOME='{}' SDL_VIDEODRIVER=x11,wayland,offscreen '{}' {} >'{}' 2>&1",
                    folder.Path().string(), path.string(), options, output)
            .c_str());
    // The result of system is a wait status, not an exit code, so it has to be unpacked. A crash
    // does not pass for a refusal, as it would not give 1.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << options;
    const std::string text = ReadFile(output);
    EXPECT_EQ(std::ranges::count(text, '\n'), 1) << text;
    return text;
  }

  test::TempFolder folder;
  fs::path program = fs::path(InstalledPackage()).replace_filename("knickknack");
};

TEST_F(Program, SaysInOneLineWhyItCannotStart) {
  // The misspelt key is deliberate: the complaint has to give the file and the line, mine.yaml:1.
  const std::string settings = folder.Write("mine.yaml", "platfrom: ios");
  const std::pair<std::string, std::string> cases[] = {
      {"", "no display"},
      {"--fast", "--fast"},
      {"--size 540", "no size"},
      {"--size 540x0", "no size"},
      {"--size 540x960x1", "no size"},
      {"--scene Nowhere", "unknown scene"},
      {"--settings /nowhere.yaml", "/nowhere.yaml"},
      {"--settings " + settings, "mine.yaml:1"}};
  for (const auto& [options, reason] : cases) {
    EXPECT_THAT(Complaint(program, options), HasSubstr(reason));
  }
}

TEST_F(Program, NeedsItsPackageAndFindsAnInstalledOne) {
  const fs::path installed = folder.Path() / "bin/knickknack";
  const fs::path share = folder.Path() / "share/knickknack";
  fs::create_directories(installed.parent_path());
  fs::create_directories(share);
  fs::copy_file(program, installed);
  // The copy in bin has no share folder filled beside it yet, so it stops at the missing package.
  EXPECT_THAT(Complaint(installed), HasSubstr("package of content is missing"));

  fs::create_directory_symlink(InstalledPackage(), share / "content");
  // Getting as far as the display shows that the package was found through ../share.
  EXPECT_THAT(Complaint(installed), HasSubstr("no display"));
}

TEST(Game, TakesItsOptionsAndSavesWhenItEnds) {
  test::TempFolder folder;
  const Game::Options options{.dataFolder = folder.Path(), .screenSize = {300, 600}};
  {
    // The inner block destroys the first game, and only that can save the value, as nothing here
    // flushes it. The second game reads it from the same folder.
    Game game(options);
    EXPECT_FLOAT_EQ(Screen::Aspect(), 0.5f);
    prefs::SetInt("unflushed", 3);
  }
  Game game(options);
  EXPECT_EQ(prefs::GetInt("unflushed"), 3);
}

TEST(Game, TheInstalledSettingsNameNoServer) {
  const Settings::Urls urls = InstalledSettings().urls;
  EXPECT_EQ(urls.configServer + urls.remoteValues + urls.content, "");
}

}  // namespace
}  // namespace kk
