// What every level of the Plinkora family keeps to:
//
// - It derives from LevelBase, and calls the base version of a step first. It cannot be lost.
// - On its win it sets its own end flag, locks its pieces by adding itself as a source of their
//   prevent flags, and calls EndGameAfter.
// - Its sounds are one-shots on an AudioSource of its own or of a piece, not the AudioManager's.
#pragma once

#include "core/level_base.h"
#include "engine/audio/audio_source.h"
#include "engine/haptics/haptics.h"

namespace kk::Plinkora {

// In scaled seconds; at once when there are none to wait for.
void EndGameAfter(Ref<LevelBase> level, float delay);

// A one-shot at a random pitch from x to y, which the source then keeps.
void PlayPitched(Ref<AudioSource> source, AudioClip clip, Vec2 pitchRange, float volumeScale = 1);

}  // namespace kk::Plinkora
