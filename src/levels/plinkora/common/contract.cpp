/*
 * Delays a level's end and plays one-shots at a random pitch, which is set on the source before
 * the clip starts so that it applies from the outset.
 */
#include "levels/plinkora/common/contract.h"

#include "engine/base/random.h"
#include "utilities/component_extension.h"

namespace kk::Plinkora {

void EndGameAfter(Ref<LevelBase> level, float delay) {
  ComponentExtension::WaitToDo(
      level, [level] { level->EndGame(); }, delay);
}

void PlayPitched(Ref<AudioSource> source, AudioClip clip, Vec2 pitchRange, float volumeScale) {
  source->pitch = Random().Range(pitchRange.x, pitchRange.y);
  source->PlayOneShot(clip, volumeScale);
}

}  // namespace kk::Plinkora
