#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/content/assets.h"

namespace kk {

// The desktop window, with an OpenGL ES 3.0 context that is current while it lives. It is the
// current World's input, host and haptic device, so the World must outlive it.
class Window {
 public:
  // Without a size it is a phone's shape, small enough for the display. Throws when there is no
  // display or no driver.
  Window(const std::string& title, std::optional<Vec2> size);
  ~Window();

  void SetIcon(const SpriteData& icon);

  // Passes what the player did on to the input, the Screen and the app state. Closing the window,
  // SIGINT and SIGTERM all mean Quitting. In the background this sleeps until something happens.
  void HandleEvents();

  Vec2 PixelSize() const;  // of the framebuffer

  // Whether the picture on screen has been lost since the last Present, and must be drawn again.
  bool IsDamaged() const;
  void Present();
  void StopWaitingForMonitor();  // From now on Present returns at once.

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kk
