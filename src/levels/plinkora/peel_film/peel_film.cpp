/*
 * Gives the peel-off base the sheets and the one-at-a-time rule, then answers its hooks with a
 * sound per sheet and a closing effect.
 */
#include "levels/plinkora/peel_film/peel_film.h"

#include "engine/scene/describe.h"
#include "utilities/component_extension.h"

namespace kk::Plinkora::Levels {

KK_CLASS(PeelFilmLevel, PeelOffLevelBase, meshFoldDragable, vfxEnd, sfxEnd, delaySfxEnd,
         delayEndGame, audioSource, sfxDetached);
KK_CLASS(Lv10::Level0010, PeelFilmLevel);
KK_CLASS(LevelDetachBandages, PeelFilmLevel);

void PeelFilmLevel::OnStart() {
  PeelOffLevelBase::OnStart();
  Watch(meshFoldDragable, OneAtATime());
}

void PeelFilmLevel::OnSheetOff() { audioSource->PlayOneShot(sfxDetached); }

void PeelFilmLevel::OnAllOff() {
  vfxEnd->Play();
  // Both waits start here, side by side; the ending does not wait for the sound.
  ComponentExtension::WaitToDo(
      this, [this] { audioSource->PlayOneShot(sfxEnd); }, delaySfxEnd);
  EndGameAfter(this, delayEndGame);
}

}  // namespace kk::Plinkora::Levels
