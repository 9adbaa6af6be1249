// These move the mouse of the display, so they run only where .ci/drive-window asks for them.
#include <cstdlib>

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/window/devices.h"
#include "engine/window/window.h"
#include "support/scene_test.h"
#include "support/web_server.h"

namespace kk {
namespace {

using platform::AppState;

class RealWindow : public test::SceneTest {
 protected:
  void SetUp() override {
    if (!std::getenv("KK_DRIVE_WINDOW")) GTEST_SKIP() << "needs a display of its own";
    // One window for the suite, as the game has one for its life: opening the display again
    // straight after closing it can fail on a busy X server.
    if (window) {
      // The window hooked itself into the World of the first test; each later one gets the same.
      platform::SetHost(MakeDesktopHost());
      haptics::SetDevice(OpenHapticDevice());
    } else {
      window.emplace("Driven", Vec2(540, 960));
    }
    Load("objects: {}");
  }
  // The window leaves the platform's hooks of whichever World is current, and by now each test's
  // own has gone.
  static void TearDownTestSuite() {
    const World world;
    window.reset();
  }

  // Runs xdotool, in which %1 is the window, and then frames until `done` holds.
  bool Drive(const std::string& commands, const std::function<bool()>& done) {
    const auto frame = [this] {
      window->HandleEvents();
      Step();
    };
    const std::string line = "xdotool search --sync --name '^Driven$' " + commands;
    return std::system(line.c_str()) == 0 && test::StepUntil(frame, done);
  }

  static inline std::optional<Window> window;
};

TEST_F(RealWindow, TheMouseIsThePointerAtAnySize) {
  ASSERT_TRUE(Drive("mousemove --window %1 100 200 mousedown 1", input::PointerPressed));
  EXPECT_LT(Distance(input::PointerPosition(), Vec2(200, 1520)), 2);
  ASSERT_TRUE(Drive("mousemove --window %1 600 200 mouseup 1", input::PointerReleased));

  ASSERT_TRUE(Drive("windowsize %1 470 480", [&] { return window->PixelSize().x == 470; }));
  ASSERT_TRUE(Drive("mousemove --window %1 150 100 click 1", input::PointerPressed));
  EXPECT_LT(Distance(input::PointerPosition(), Vec2(200, 1520)), 4);
}

TEST_F(RealWindow, HidingItGoesToTheBackgroundAndBack) {
  EXPECT_TRUE(
      Drive("windowunmap %1", [] { return platform::CurrentAppState() == AppState::Background; }));
  EXPECT_TRUE(
      Drive("windowmap %1", [] { return platform::CurrentAppState() == AppState::Foreground; }));
}

}  // namespace
}  // namespace kk

// SDL never shuts the D-Bus library down, which then keeps a buffer.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
