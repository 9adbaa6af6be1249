#pragma once

#include "bake/cache.h"
#include "bake/project.h"

namespace kk::bake {

enum class Target {
  Game,   // the package beside the game, which also gets the font and the default settings
  Group,  // one to mount over it. It has no icons, since they would hide all the game's own.
};

// Bakes source folders into a package at `output`. At any error it changes nothing there, and
// throws one line for each: file, line and reason.
void BakePackage(Project& project, const std::vector<fs::path>& folders, Target target,
                 const fs::path& output, Cache& cache);

}  // namespace kk::bake
