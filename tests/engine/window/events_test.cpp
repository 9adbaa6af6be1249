/*
 * Feeds hand-made SDL events to ForwardEvent as if from a window of fixed size, then checks
 * pointer input, app state and screen aspect. Send steps a frame after each event, so the
 * expectations that follow see the input of that frame.
 */
#include "engine/window/events.h"

#include <SDL2/SDL_events.h>

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/screen.h"
#include "engine/window/letterbox.h"
#include "support/scene_test.h"

namespace kk {
namespace {

using platform::AppState;

// The Screen is 9:16, so this window has a bar of 230 on either side.
const Vec2 kWideWindow(1000, 960);

class WindowEvents : public test::SceneTest {
 protected:
  void Send(const SDL_Event& event) {
    ForwardEvent(event, kWideWindow);
    Step();
  }
  void Mouse(Uint8 state, int x, int y) {
    const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    Send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .state = state, .x = x, .y = y}});
  }
  void Window(Uint8 event, int width = 0, int height = 0) {
    Send({.window = {.type = SDL_WINDOWEVENT, .event = event, .data1 = width, .data2 = height}});
  }
};

TEST_F(WindowEvents, ThePictureIsCentredBetweenBars) {
  EXPECT_EQ(Letterbox({540, 960}), (Rect{0, 0, 540, 960}));
  EXPECT_EQ(Letterbox(kWideWindow), (Rect{230, 0, 540, 960}));
  // The spare height of 481 is odd, and the bar is rounded down to 240.
  EXPECT_EQ(Letterbox({270, 961}), (Rect{0, 240, 270, 480}));
}

TEST_F(WindowEvents, APressCountsOnThePictureOnlyAndItsReleaseAnywhere) {
  Mouse(SDL_PRESSED, 100, 100);
  EXPECT_FALSE(input::PointerHeld());
  Mouse(SDL_RELEASED, 100, 100);
  EXPECT_FALSE(input::PointerReleased());

  Mouse(SDL_PRESSED, 330, 100);
  EXPECT_TRUE(input::PointerPressed());
  // Pixel 330 is 100 into the picture, which is shown at half size. Taking the pixel's centre, x
  // is 100.5 * 2 = 201; y counts upwards on the Screen, so it is 1920 - 201 = 1719.
  EXPECT_LT(Distance(input::PointerPosition(), Vec2(201, 1719)), 0.01);

  Step();
  Mouse(SDL_RELEASED, 2000, 100);
  EXPECT_TRUE(input::PointerReleased());
  // A release beyond the window is held to the picture's edge.
  EXPECT_EQ(input::PointerPosition().x, Screen::Width());
}

TEST_F(WindowEvents, LosingFocusReleasesAndMinimisingGoesToTheBackground) {
  Mouse(SDL_PRESSED, 500, 500);
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_TRUE(input::PointerReleased());
  EXPECT_EQ(platform::CurrentAppState(), AppState::Foreground);

  Window(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_EQ(platform::CurrentAppState(), AppState::Background);
  Send({.type = SDL_QUIT});
  // Restoring the window must not undo a quit.
  Window(SDL_WINDOWEVENT_RESTORED);
  EXPECT_EQ(platform::CurrentAppState(), AppState::Quitting);
}

TEST_F(WindowEvents, ANewAspectWaitsForTheNextScene) {
  Load("objects: {}");
  // This shape has an aspect of 2, which the next load limits to the widest allowed.
  Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 500);
  EXPECT_FLOAT_EQ(Screen::Aspect(), 9.f / 16);

  Load("objects: {}");
  EXPECT_FLOAT_EQ(Screen::Aspect(), Screen::kWidest);
}

}  // namespace
}  // namespace kk
