/*
 * Keeps settings, data folder, host, cursor and app state together in one system of the current
 * World. The free functions read and write them there, and requests such as links, the clipboard
 * and the cursor go on to the host. SetAppState stores the new state before it tells the
 * listeners, so they already see it in CurrentAppState.
 */
#include "engine/platform/platform.h"

#include <unistd.h>

#include <random>

#include "engine/base/log.h"
#include "engine/net/http.h"
#include "engine/scene/world.h"
#include "engine/store/prefs.h"

namespace kk::platform {
namespace {

constexpr std::string_view kDeviceIdKey = "DeviceId";

using StateListener = std::function<void(AppState)>;

struct Platform : System {
  Settings settings;
  std::string dataFolder;
  std::shared_ptr<Host> host = std::make_shared<Host>();
  Cursor cursor;
  AppState state = AppState::Foreground;
  // Weak, so that dropping the Subscription ends the calls.
  std::vector<std::weak_ptr<StateListener>> listeners;
};

Platform& Current() { return World::Get<Platform>(); }

}  // namespace

Settings& CurrentSettings() { return Current().settings; }
bool IsEditor() { return CurrentSettings().platform == PlatformKind::Editor; }

bool IsMobile() {
  const PlatformKind kind = CurrentSettings().platform;
  return kind == PlatformKind::Android || kind == PlatformKind::Ios;
}

std::string Version() { return KK_VERSION; }

const std::string& DataFolder() { return Current().dataFolder; }
void SetDataFolder(std::string folder) { Current().dataFolder = std::move(folder); }

std::string DeviceId() {
  if (!prefs::Has(kDeviceIdKey)) {
    std::random_device random;
    // Each number is padded to eight digits, so 26 becomes 0000001a and the whole always has 32.
    prefs::SetString(kDeviceIdKey, fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(),
                                               random(), random()));
  }
  return prefs::GetString(kDeviceIdKey);
}

bool OpenLink(const std::string& url) {
  // The check comes first, so the host gets no other kind of link.
  if (net::IsWebUrl(url) && CurrentHost().OpenLink(url)) return true;
  log::Warning("Cannot open the link '{}'", url);
  return false;
}

std::string Clipboard() { return CurrentHost().Clipboard(); }
void SetClipboard(const std::string& text) { CurrentHost().SetClipboard(text); }

Cursor CurrentCursor() { return Current().cursor; }

void SetCursor(Cursor cursor) {
  Current().cursor = cursor;
  CurrentHost().SetCursor(cursor);
}

bool Host::OpenLink(const std::string& url) {
  lastLink = url;
  return true;
}

void Host::SetConsoleTitle(const std::string& title) {
  // A control character would end the title, and the terminal would obey what follows.
  std::string plain = title;
  // As a signed char, the bytes of non-ASCII letters would be negative and be erased too.
  std::erase_if(plain, [](unsigned char c) { return c < ' '; });
  // Output redirected to a file stays free of escape codes.
  if (isatty(STDERR_FILENO)) fmt::print(stderr, "\033]0;{}\a", plain);
}

Host& CurrentHost() { return *Current().host; }

void SetHost(std::shared_ptr<Host> host) {
  Current().host = host ? std::move(host) : std::make_shared<Host>();
}

void SetAppState(AppState state) {
  // Setting the same state again tells nobody and writes nothing.
  if (std::exchange(Current().state, state) == state) return;

  const auto listeners = Current().listeners;  // They may come and go meanwhile.
  for (const auto& weak : listeners) {
    // The lock keeps the listener alive during its call, even if it drops its own subscription.
    if (const auto listener = weak.lock()) Guard(typeid(AppState), [&] { (*listener)(state); });
  }
  if (state != AppState::Foreground) prefs::Flush();
}

AppState CurrentAppState() { return Current().state; }

Subscription OnAppStateChanged(StateListener listener) {
  const auto kept = std::make_shared<StateListener>(std::move(listener));
  // Clearing expired entries here keeps the list from growing as subscriptions come and go.
  std::erase_if(Current().listeners, [](const auto& weak) { return weak.expired(); });
  Current().listeners.push_back(kept);
  return kept;
}

}  // namespace kk::platform
