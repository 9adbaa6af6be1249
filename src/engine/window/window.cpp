/*
 * Starts SDL's video, opens a window with an OpenGL ES context and connects it to the Screen, the
 * platform host and the haptics. State owns the SDL resources, and the order of its members sets
 * the order in which they are released. HandleEvents drains SDL's queue into ForwardEvent and
 * marks the picture as damaged on window events; Present swaps the buffers and clears that mark.
 * Mouse positions go by the window's size, while drawing goes by PixelSize, and the two can
 * differ.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <glm/common.hpp>

#include "engine/base/error.h"
#include "engine/base/quiet_terminal.h"
#include "engine/scene/screen.h"
#include "engine/window/devices.h"
#include "engine/window/events.h"

namespace kk {
namespace {

const Vec2 kUsualSize(540, 960);
constexpr float kDisplayShare = 0.9f;  // of the height; the title bar needs the rest
constexpr int kSmallestSide = 90;
constexpr int kBackgroundNapMs = 250;

// SDL's video, for the length of a scope.
struct Video {
  Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const QuietTerminal quiet;
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    // With no display, SDL falls back on a driver that shows nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    // Success leaves here. What follows must call SDL_Quit itself, because a constructor that
    // throws never gets its destructor run.
    if (started && driver != "offscreen" && driver != "dummy" && driver != "evdev") return;
    SDL_Quit();
    Fail("there is no display to open a window on; is DISPLAY or WAYLAND_DISPLAY set?");
  }
  ~Video() { SDL_Quit(); }
};

Vec2 DefaultSize() {
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kUsualSize;
  // Only the height is fitted, and the window is never enlarged: 800 usable units give 800 * 0.9 /
  // 960 = 0.75, so 405 by 720.
  const float scale = std::min(1.f, static_cast<float>(display.h) * kDisplayShare / kUsualSize.y);
  return glm::round(kUsualSize * scale);
}

SDL_Window* CreateWindow(const std::string& title, glm::ivec2 size) {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                          size.y,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// The sprite's part of its texture, with straight alpha.
Bitmap CutOut(const SpriteData& sprite) {
  const auto sheet = sprite.texture->pixels();
  const Vec2 sheetSize(sheet->width, sheet->height);
  const glm::ivec2 from(glm::round(sprite.uv.Min() * sheetSize));
  const glm::ivec2 to(glm::round(sprite.uv.Max() * sheetSize));

  Bitmap cut{to.x - from.x, to.y - from.y};
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      const uint8_t* pixel = &sheet->pixels.at(4 * (y * sheet->width + x));
      const int alpha = pixel[3];
      // The sheet's colours are premultiplied, so each is divided by its alpha: 64 at alpha 128
      // becomes 127. Clear pixels become black, which also avoids dividing by zero.
      for (int i = 0; i < 3; ++i) cut.pixels.push_back(alpha ? pixel[i] * 255 / alpha : 0);
      cut.pixels.push_back(alpha);
    }
  }
  return cut;
}

}  // namespace

struct Window::State {
  // In the mouse's units, which on a dense display are larger than pixels.
  Vec2 Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return Vec2(size);
  }

  // Members are destroyed in reverse order: first the context, then its window, and SDL's video
  // last. Moving video down would shut SDL down while the others still need it.
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  bool damaged = true;
};

Window::Window(const std::string& title, std::optional<Vec2> size)
    : state_(std::make_unique<State>()) {
  const QuietTerminal quiet;
  auto& window = state_->window;
  window.reset(CreateWindow(title, glm::ivec2(size.value_or(DefaultSize()))));
  if (window) state_->context.reset(SDL_GL_CreateContext(window.get()));
  // A failed window leaves the context null too, so this one check covers both failures.
  if (!state_->context) Fail("cannot open an OpenGL ES 3.0 window: {}", SDL_GetError());

  SDL_SetWindowMinimumSize(window.get(), kSmallestSide, kSmallestSide);
  // Wait for the monitor, if possible only when the frame is on time.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();

  Screen::RequestAspect(state_->Size().x / state_->Size().y);
  platform::SetHost(MakeDesktopHost());
  haptics::SetDevice(OpenHapticDevice());
}

// This body runs before state_ is destroyed, so the haptic device and the host are detached while
// SDL is still up.
Window::~Window() {
  haptics::SetDevice({});
  platform::SetHost(nullptr);
}

void Window::SetIcon(const SpriteData& icon) {
  Bitmap bitmap = CutOut(icon);
  // The surface only borrows the bitmap's pixels, so the bitmap must outlive it. SDL keeps its own
  // copy of the icon, and both can go afterwards.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                         4 * bitmap.width, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(state_->window.get(), surface);
  SDL_FreeSurface(surface);
}

void Window::HandleEvents() {
  if (platform::CurrentAppState() == platform::AppState::Background) {
    // Given no event to fill, SDL leaves the one that woke it in the queue, and the loop below
    // still receives it.
    SDL_WaitEventTimeout(nullptr, kBackgroundNapMs);
  }
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Any window event counts as damage, and the mark stays over further calls until Present.
    state_->damaged |= event.type == SDL_WINDOWEVENT;
    ForwardEvent(event, state_->Size());
  }
}

Vec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(state_->window.get(), &size.x, &size.y);
  return Vec2(size);
}

void Window::StopWaitingForMonitor() { SDL_GL_SetSwapInterval(0); }

bool Window::IsDamaged() const { return state_->damaged; }

void Window::Present() {
  SDL_GL_SwapWindow(state_->window.get());
  state_->damaged = false;
}

}  // namespace kk
