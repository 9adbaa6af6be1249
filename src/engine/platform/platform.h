// The machine and the build that the current World runs on.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/platform/settings.h"

namespace kk::platform {

// Tests may change these at any time. A new World has the defaults of the struct.
Settings& CurrentSettings();
bool IsEditor();
bool IsMobile();

std::string Version();  // "1.0.0"

// Where saves, logs and downloads go. Empty when nothing may be written, as in a new World.
const std::string& DataFolder();
void SetDataFolder(std::string folder);

// Random, made on first use and kept in the preferences: it tells nothing about the machine.
std::string DeviceId();

// Opens an http or https link in the player's browser. Anything else is logged and refused.
bool OpenLink(const std::string& url);

std::string Clipboard();
void SetClipboard(const std::string& text);

struct Cursor {
  bool locked = false;  // held in place; its movement is still reported
  bool visible = true;
};
Cursor CurrentCursor();
void SetCursor(Cursor cursor);

// What a window does for the functions above. This base only remembers what it was asked.
class Host {
 public:
  virtual ~Host() = default;

  virtual bool OpenLink(const std::string& url);
  virtual std::string Clipboard() { return clipboard_; }
  virtual void SetClipboard(const std::string& text) { clipboard_ = text; }
  virtual void SetCursor(Cursor) {}
  virtual bool HasWindow() const { return false; }
  virtual void SetConsoleTitle(const std::string& title);  // of the terminal, when there is one
  virtual Quat Attitude() const { return {1, 0, 0, 0}; }   // the gyroscope's; level without one

  std::string lastLink;

 private:
  std::string clipboard_;
};
Host& CurrentHost();
void SetHost(std::shared_ptr<Host> host);  // Null brings back the base.

enum class AppState { Foreground, Background, Quitting };

// Tells the listeners when the state changes, then writes the preferences unless the game is back
// in the foreground.
void SetAppState(AppState state);
AppState CurrentAppState();

// The listener is called for as long as the result is kept.
using Subscription = std::shared_ptr<void>;
[[nodiscard]] Subscription OnAppStateChanged(std::function<void(AppState)> listener);

}  // namespace kk::platform
