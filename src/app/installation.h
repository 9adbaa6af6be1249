// Where the game's files are.
#pragma once

#include <string>

#include "engine/platform/settings.h"

namespace kk {

// The baked package, and the settings in it. They throw when they are missing.
std::string InstalledPackage();
Settings InstalledSettings();

// $XDG_DATA_HOME/knickknack, or what the convention puts in its place.
std::string DefaultDataFolder();

}  // namespace kk
