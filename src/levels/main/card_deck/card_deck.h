// Cards lie scattered on a table and go onto the tray in rising order. The whole puzzle is wired in
// its scene from the toolkit's drags and events; the level only waits for the last card's call.
#pragma once

#include "core/level_base.h"

namespace kk {

class Level67_SortCardDeck : public LevelBase {};

}  // namespace kk
