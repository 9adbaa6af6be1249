/*
 * A click shows the lit objects, plays the sound and ends the level; Level1NN shares it all.
 */
#include "levels/main/light_switch/light_switch.h"

#include "core/audio_manager.h"
#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(Level1, LevelBase, objOn, acSwitch, OnClickSwitch);
KK_CLASS(Level1NN, Level1);

void Level1::OnClickSwitch() {
  objOn->SetActive(true);
  AudioManager::PlaySFX(acSwitch, 1);
  EndGame();
}

}  // namespace kk
