/*
 * Offers links, the clipboard, the cursor and rumble through SDL. The rumble function is empty
 * when the first haptic device cannot be opened or cannot rumble.
 */
#include "engine/window/devices.h"

#include <SDL.h>

#include <algorithm>

namespace kk {
namespace {

constexpr float kLongestPulse = 60;  // seconds

class DesktopHost : public platform::Host {
 public:
  bool HasWindow() const override { return true; }

  // SDL hands the link to the desktop's opener as one argument; no shell sees it.
  bool OpenLink(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }

  std::string Clipboard() override {
    // SDL allocates this text and the caller must give it back with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
  }

  void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

  void SetCursor(platform::Cursor cursor) override {
    SDL_SetRelativeMouseMode(cursor.locked ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(cursor.visible ? SDL_ENABLE : SDL_DISABLE);
  }
};

}  // namespace

std::shared_ptr<platform::Host> MakeDesktopHost() { return std::make_shared<DesktopHost>(); }

std::function<void(const haptics::Pulse&)> OpenHapticDevice() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return {};
  // The returned function shares ownership, so the device stays open until its last copy is gone.
  const std::shared_ptr<SDL_Haptic> device(SDL_HapticOpen(0), SDL_HapticClose);
  if (!device || SDL_HapticRumbleInit(device.get()) != 0) return {};

  // A rumble motor has no sharpness.
  return [device](const haptics::Pulse& pulse) {
    // The cap comes before the conversion, so an endless pulse becomes 60000 ms. Anything under a
    // millisecond becomes 0, which stops the motor.
    const auto milliseconds = static_cast<Uint32>(std::min(pulse.seconds, kLongestPulse) * 1000);
    if (milliseconds == 0) {
      SDL_HapticRumbleStop(device.get());
    } else {
      SDL_HapticRumblePlay(device.get(), pulse.intensity, milliseconds);
    }
  };
}

}  // namespace kk
