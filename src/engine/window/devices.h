// What the window gives the World besides input. They need SDL's video to be running.
#pragma once

#include <functional>
#include <memory>

#include "engine/haptics/haptics.h"
#include "engine/platform/platform.h"

namespace kk {

std::shared_ptr<platform::Host> MakeDesktopHost();

// Empty when nothing here can vibrate.
std::function<void(const haptics::Pulse&)> OpenHapticDevice();

}  // namespace kk
