#pragma once

#include <cstdint>
#include <string>

#include "app/installation.h"
#include "engine/scene/world.h"

namespace kk {

// The whole game without a window: the program, playtest and tests all start it this way.
class Game {
 public:
  struct Options {
    Settings settings = InstalledSettings();
    std::string dataFolder;  // empty to keep everything in memory
    uint64_t seed = 1;
    Vec2 screenSize{540, 960};  // Only its aspect matters.
    std::string scene;          // empty for the first of the build order
  };

  // The scene comes in with the World's first Step. A missing package or scene throws.
  explicit Game(const Options& options);
  ~Game();  // quits as the player would, which saves

  World& world() { return world_; }

 private:
  World world_;
};

}  // namespace kk
