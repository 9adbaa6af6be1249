#pragma once

#include "engine/scene/world.h"
#include "screens/home_form.h"

namespace kk {

// Where the player left the home screen. It lasts for one run of the game.
struct HomeMemory : System {
  static constexpr int kNoPageYet = -1;

  static HomeMemory& Get() { return World::Get<HomeMemory>(); }

  int tab = UIFormHome::kNormalTab;
  int normalPage = kNoPageYet;
  int specialPage = 0;
};

}  // namespace kk
