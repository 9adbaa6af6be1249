// The player's three switches, which the pause popup and the settings form both show.
#pragma once

#include <string>

namespace kk {

enum class PlayerSwitch { Sound, Music, Vibrate };

namespace switches {

// As stored. Anything but "on" counts as off.
std::string Status(PlayerSwitch which);
bool IsOn(PlayerSwitch which);

// Sets the volumes and the haptics from what is stored.
void ApplyAll();

// A press of the switch, with its click. What is switched on comes back at full volume.
void Flip(PlayerSwitch which);

}  // namespace switches
}  // namespace kk
