#pragma once

#include <string_view>

namespace kk::bake {

// How long the longest track of a standard MIDI file lasts, to the nearest eighth of a beat.
double MidiSeconds(std::string_view bytes);

}  // namespace kk::bake
